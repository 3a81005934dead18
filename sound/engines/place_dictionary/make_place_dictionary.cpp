// Turns the place names of the SKK dictionaries into what the reader loads beside ipadic: a
// MeCab user dictionary source of names safe to take anywhere, and a table of names taken only
// where they stand as a whole name (see KanaReader).
//
//     make_place_dictionary IPADIC_UTF8_DIR OUT_CSV OUT_WHOLE_NAMES STATION_FILE SKK_FILE...
//
// STATION_FILE is the dictionary of station names. A surface it reads exactly one way is a
// station, named so on its signs, whatever other places of the same letters are called: it is
// read that way wherever it stands as a whole name, even when the other files read it several
// ways (十三 じゅうそう, 熊谷 くまがや). Elsewhere a surface read several ways keeps ipadic's
// choice.
//
// OUT_CSV is written in EUC-JP, the encoding of ipadic's own sources that mecab-dict-index
// compiles it against; OUT_WHOLE_NAMES in UTF-8, "surface<TAB>reading" a line.

#include <iconv.h>
#include <mecab.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The context id of 名詞,固有名詞,地域,一般 in ipadic's left-id.def and right-id.def.
constexpr int kPlaceContextId = 1293;
// Measured on 54 everyday announcement sentences (the sample routes' and the bus's stock
// phrases) and 21 names: at 2000, 4000, 7000 and 10000 no everyday sentence reads differently
// from ipadic alone, while the station entries of names with 駅 (直方駅前, 放出駅前) win over
// ipadic's split only at 4000 and below. The highest cost that still mends them is taken, to
// leave everyday text the widest margin.
constexpr int kCost = 4000;

std::string convert(const std::string& text, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    std::string out(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* o = out.data();
    size_t outLeft = out.size();
    const size_t done = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1)) {
        return {};
    }
    out.resize(out.size() - outLeft);
    return out;
}

// Hiragana (and the long mark) only: SKK's okuri-ari entries end in a Latin letter and are
// not names.
bool isHiraganaReading(const std::u32string& reading) {
    for (char32_t c : reading) {
        if (!((c >= U'\u3041' && c <= U'\u3096') || c == U'ー')) {
            return false;
        }
    }
    return !reading.empty();
}

std::u32string toU32(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t v = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + k < utf8.size(); ++k) {
            v = (v << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out.push_back(v);
        i += static_cast<size_t>(n);
    }
    return out;
}

std::string toUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string katakanaOf(const std::u32string& hiragana) {
    std::u32string out = hiragana;
    for (char32_t& c : out) {
        if (c >= U'\u3041' && c <= U'\u3096') {
            c += 0x60;
        }
    }
    return toUtf8(out);
}

// Surfaces with every reading the data gives them.
using Readings = std::map<std::string, std::set<std::string>>;

void readSkk(const char* path, Readings& readings) {
    std::ifstream file(path, std::ios::binary);
    std::string raw;
    while (std::getline(file, raw)) {
        if (raw.empty() || raw[0] == ';') {
            continue;
        }
        const std::string line = convert(raw, "EUC-JP", "UTF-8");
        const size_t space = line.find(" /");
        if (line.empty() || space == std::string::npos) {
            continue;
        }
        const std::u32string reading = toU32(line.substr(0, space));
        if (!isHiraganaReading(reading)) {
            continue;
        }
        std::stringstream candidates(line.substr(space + 2));
        std::string candidate;
        while (std::getline(candidates, candidate, '/')) {
            candidate = candidate.substr(0, candidate.find(';'));
            // Lisp expressions and entries with marks are not names as written in text.
            if (candidate.empty() || candidate.find_first_of("(),\" \t") != std::string::npos) {
                continue;
            }
            readings[candidate].insert(katakanaOf(reading));
        }
    }
}

struct IpadicView {
    std::string reading;  // the words' readings (not sounds) joined
    bool oneOrdinaryWord = false;
};

IpadicView ipadicView(MeCab::Model& model, MeCab::Tagger* tagger, const std::string& surface) {
    std::unique_ptr<MeCab::Lattice> lattice(model.createLattice());
    lattice->set_sentence(surface.c_str());
    IpadicView view;
    if (!tagger->parse(lattice.get())) {
        return view;
    }
    int words = 0;
    bool knownNotPlace = false;
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) {
            continue;
        }
        ++words;
        std::vector<std::string> fields;
        std::stringstream features(node->feature);
        for (std::string f; std::getline(features, f, ',');) {
            fields.push_back(f);
        }
        const bool known = node->stat == MECAB_NOR_NODE && fields.size() > 7;
        view.reading += known ? fields[7] : std::string(node->surface, node->length);
        knownNotPlace = known && !(fields[1] == "固有名詞" && fields[2] == "地域");
    }
    view.oneOrdinaryWord = words == 1 && knownNotPlace;
    return view;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: make_place_dictionary IPADIC_DIR OUT_CSV OUT_WHOLE_NAMES STATION "
                     "SKK...\n";
        return 2;
    }
    const std::string args = std::string("-d ") + argv[1];
    std::unique_ptr<MeCab::Model> model(MeCab::createModel(args.c_str()));
    if (!model) {
        std::cerr << "make_place_dictionary: cannot open " << argv[1] << "\n";
        return 1;
    }
    std::unique_ptr<MeCab::Tagger> tagger(model->createTagger());
    Readings stations;
    readSkk(argv[4], stations);
    Readings readings = stations;
    for (int i = 5; i < argc; ++i) {
        readSkk(argv[i], readings);
    }
    std::ofstream csv(argv[2], std::ios::binary);
    std::ofstream whole(argv[3], std::ios::binary);
    for (const auto& [surface, kana] : readings) {
        const auto station = stations.find(surface);
        const bool stationName = station != stations.end() && station->second.size() == 1;
        // A surface the data reads several ways (本町) leaves ipadic's choice in running text.
        if (kana.size() != 1 && !stationName) {
            continue;
        }
        const std::string& reading = stationName ? *station->second.begin() : *kana.begin();
        const IpadicView view = ipadicView(*model, tagger.get(), surface);
        if (view.reading == reading) {
            continue;
        }
        // A station whose letters other places read otherwise is sure only as a whole name.
        if (kana.size() != 1 || toU32(surface).size() == 1 || view.oneOrdinaryWord) {
            whole << surface << '\t' << reading << '\n';
            continue;
        }
        std::ostringstream entry;
        entry << surface << ',' << kPlaceContextId << ',' << kPlaceContextId << ',' << kCost
              << ",名詞,固有名詞,地域,一般,*,*," << surface << ',' << reading << ',' << reading
              << '\n';
        const std::string encoded = convert(entry.str(), "UTF-8", "EUC-JP");
        csv << encoded;
    }
    return csv && whole ? 0 : 1;
}
