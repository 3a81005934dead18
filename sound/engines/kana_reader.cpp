/*
 * Builds a sentence's reading from two sources. Stretches with a fixed reading (the user's table,
 * whole place names, numbers) are found first, and the text between them goes to MeCab piece by
 * piece; the pieces are then joined in sentence order. Within a piece, each word MeCab chose is
 * gathered with its rival entries, applyReadingRules may adjust the words, and their readings are
 * strung together. The reader holds one model and one tagger for its lifetime, while each piece
 * gets a lattice of its own.
 */
#include "sound/engines/kana_reader.h"

#include <algorithm>

#include <mecab.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "sound/engines/number_reading.h"
#include "sound/engines/reading_rules.h"

namespace {

// Debian's UTF-8 build of the IPA dictionary; the system default may be another encoding.
constexpr const char* kUtf8DictionaryArgs = "-d /var/lib/mecab/dic/ipadic-utf8";
// Counted from zero in the comma-separated features, so an entry needs at least nine fields to
// have one.
constexpr int kPronunciationField = 8;

bool isUtf8Dictionary(MeCab::Model* model) {
    const MeCab::DictionaryInfo* info = model->dictionary_info();
    if (!info || !info->charset) {
        return false;
    }
    // Spellings differ between dictionaries: "UTF-8" and "utf8" both end up as "utf8".
    const QString charset = QString::fromLatin1(info->charset).toLower().remove(u'-');
    return charset == u"utf8";
}

// Tries the most complete setup first, so a place dictionary that will not load costs only its
// names. The caller owns the result, which may be null.
MeCab::Model* openModel(const QString& placeDictionary) {
    if (QDir(QStringLiteral("/var/lib/mecab/dic/ipadic-utf8")).exists()) {
        if (QFileInfo(placeDictionary).isFile()) {
            const QByteArray args =
                QByteArray(kUtf8DictionaryArgs) + " -u " + QFile::encodeName(placeDictionary);
            if (MeCab::Model* model = MeCab::createModel(args.constData())) {
                return model;
            }
        }
        if (MeCab::Model* model = MeCab::createModel(kUtf8DictionaryArgs)) {
            return model;
        }
    }
    // MeCab's own configuration picks the dictionary here, in whatever encoding, which is why
    // create checks the charset afterwards.
    return MeCab::createModel("");
}

// The parts read by rules, those of the first list winning where two overlap, in order.
std::vector<FixedReading> merged(std::vector<FixedReading> first,
                                 const std::vector<FixedReading>& second) {
    for (const FixedReading& part : second) {
        // Ranges are half-open: beside a part at 2 of length 3, one starting at 5 is free and one
        // starting at 4 is dropped. Parts already taken from second count too.
        const bool free = std::none_of(first.cbegin(), first.cend(), [&](const FixedReading& f) {
            return part.start < f.start + f.length && f.start < part.start + part.length;
        });
        if (free) {
            first.push_back(part);
        }
    }
    // readingOf cuts the text between neighbours, so the parts must be in order of their start.
    std::sort(first.begin(), first.end(),
              [](const FixedReading& a, const FixedReading& b) { return a.start < b.start; });
    return first;
}

Morpheme::Entry entryOf(const MeCab::Node* node) {
    return {QString::fromUtf8(node->feature).split(u','), node->wcost};
}

}  // namespace

QString KanaReader::defaultPlaceFolder() {
    // The tools read without an application object, so the program's place is asked of the
    // system rather than of Qt.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(program).absolutePath() +
           QStringLiteral("/" HAKOBE_PLACE_DICTIONARY_FROM_BINDIR);
}

std::unique_ptr<KanaReader> KanaReader::create(QString* failure, const QString& placeFolder) {
    MeCab::Model* model = openModel(placeFolder + QStringLiteral("/places.dic"));
    if (!model || !isUtf8Dictionary(model)) {
        // Nothing owns the model until the reader is made, so each failure deletes it; deleting
        // null does nothing.
        delete model;
        if (failure) {
            *failure = QStringLiteral("読みの辞書 (mecab-ipadic-utf8) が見つかりません");
        }
        return nullptr;
    }
    MeCab::Tagger* tagger = model->createTagger();
    if (!tagger) {
        delete model;
        if (failure) {
            *failure = QStringLiteral("読みの辞書を開けません");
        }
        return nullptr;
    }
    return std::unique_ptr<KanaReader>(new KanaReader(
        model, tagger, WholePlaceNames::load(placeFolder + QStringLiteral("/whole-names.tsv"))));
}

KanaReader::KanaReader(MeCab::Model* model, MeCab::Tagger* tagger, WholePlaceNames wholeNames)
    : model_(model), tagger_(tagger), wholeNames_(std::move(wholeNames)) {}

KanaReader::~KanaReader() {
    // The tagger was made from the model, so it goes first.
    delete tagger_;
    delete model_;
}

QString KanaReader::readingOf(const QString& sentence, const ReadingTable& userReadings) const {
    std::vector<FixedReading> users;
    for (const ReadingMatch& match : userReadings.matchesIn(sentence)) {
        users.push_back({match.start, match.length, match.reading});
    }
    QString reading;
    qsizetype done = 0;
    // The user's parts beat place names, and both beat numbers. In 駅前12:30発 the time is the part
    // at 2 of length 5: 駅前 goes to the dictionary, ジュウニジサンジュップン is added, and 発 is read from 7 on.
    for (const FixedReading& part :
         merged(merged(std::move(users), wholeNames_.readingsIn(sentence)),
                numberReadings(sentence))) {
        reading += dictionaryReadingOf(sentence.mid(done, part.start - done));
        reading += part.reading;
        done = part.start + part.length;
    }
    return reading + dictionaryReadingOf(sentence.mid(done));
}

QString KanaReader::dictionaryReadingOf(const QString& text) const {
    if (text.isEmpty()) {
        return {};
    }
    // The nodes point into the sentence's bytes instead of holding copies, so this must live until
    // the loop below is done.
    const QByteArray bytes = text.toUtf8();
    std::unique_ptr<MeCab::Lattice> lattice(model_->createLattice());
    lattice->set_sentence(bytes.constData(), bytes.size());
    if (!tagger_->parse(lattice.get())) {
        return text;
    }
    const char* start = lattice->sentence();
    std::vector<Morpheme> words;
    std::vector<bool> spaced;
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) {
            continue;
        }
        Morpheme word;
        word.surface = QString::fromUtf8(node->surface, node->length);
        word.chosen = entryOf(node);
        // An entry with too few fields, or with * for its pronunciation, is treated like an
        // unknown word: ｶﾅ is then read as カナ.
        const bool known = node->stat == MECAB_NOR_NODE &&
                           word.chosen.features.size() > kPronunciationField &&
                           word.chosen.features[kPronunciationField] != u"*";
        word.reading = known ? word.chosen.features[kPronunciationField]
                             : word.surface.normalized(QString::NormalizationForm_KC);
        // Offsets here are in UTF-8 bytes: a word right after 駅前 is at 6, not 2. Only dictionary
        // entries as long as the chosen one are kept, so the others are different entries for the
        // same written word.
        for (const MeCab::Node* other = lattice->begin_nodes(node->surface - start); other;
             other = other->bnext) {
            if (other != node && other->length == node->length && other->stat == MECAB_NOR_NODE) {
                word.others.push_back(entryOf(other));
            }
        }
        // Blanks before a word are not part of it; one space keeps the words apart.
        spaced.push_back(node->rlength > node->length && !words.empty());
        words.push_back(std::move(word));
    }
    // spaced is matched to words by index, so the rules must keep the number and order of the
    // words.
    applyReadingRules(words);
    QString reading;
    for (size_t i = 0; i < words.size(); ++i) {
        if (spaced[i]) {
            reading.append(u' ');
        }
        reading.append(words[i].reading);
    }
    return reading;
}
