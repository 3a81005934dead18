#include "sound/engines/reading_rules.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kPos = 0;
constexpr int kKind = 1;
constexpr int kConjugation = 5;
constexpr int kSound = 8;

QString field(const Morpheme::Entry& entry, int index) {
    return entry.features.size() > index ? entry.features[index] : QString();
}

bool isKanji(QChar c) {
    return (c >= u'\u4E00' && c <= u'\u9FFF') || (c >= u'\u3400' && c <= u'\u4DBF') || c == u'々';
}

bool isHiragana(QChar c) { return c >= u'\u3041' && c <= u'\u3096'; }

QString toKatakana(QString text) {
    for (QChar& c : text) {
        if (isHiragana(c)) {
            c = QChar(c.unicode() + 0x60);
        }
    }
    return text;
}

// The dictionary knows some verbs in an older spelling with less okurigana (停る for 停まる):
// it then takes the kanji alone as the verb, reading トマ, and the okurigana that follows as a
// word of its own, so that マ is said twice. A verb or adjective written in kanji alone whose
// reading ends with the kana the next word begins with has said those kana already.
void dropRepeatedOkurigana(Morpheme& word, const Morpheme& next) {
    const QString pos = field(word.chosen, kPos);
    if ((pos != u"動詞" && pos != u"形容詞") || word.surface.isEmpty() ||
        !std::all_of(word.surface.cbegin(), word.surface.cend(), isKanji) ||
        next.surface.isEmpty() || !isHiragana(next.surface[0])) {
        return;
    }
    const QString following = toKatakana(next.surface);
    for (qsizetype k = std::min(word.reading.size() - 1, following.size()); k > 0; --k) {
        if (word.reading.endsWith(QStringView(following).left(k))) {
            word.reading.chop(k);
            return;
        }
    }
}

// After お or ご a noun that is also the stem of a verb is that verb: お降りの方 are the
// riders getting off (オリ), not a fall of rain (フリ).
void readHonouredVerbStem(Morpheme& word, const Morpheme& before) {
    if (field(before.chosen, kPos) != u"接頭詞" || field(word.chosen, kPos) != u"名詞") {
        return;
    }
    const Morpheme::Entry* verb = nullptr;
    for (const Morpheme::Entry& other : word.others) {
        if (field(other, kPos) == u"動詞" && field(other, kConjugation) == u"連用形" &&
            (!verb || other.wordCost < verb->wordCost)) {
            verb = &other;
        }
    }
    if (verb && !field(*verb, kSound).isEmpty() && field(*verb, kSound) != u"*") {
        word.reading = field(*verb, kSound);
    }
}

bool isFullNoun(const Morpheme::Entry& entry) {
    const QString kind = field(entry, kKind);
    return field(entry, kPos) == u"名詞" &&
           (kind == u"一般" || kind == u"サ変接続" || kind == u"形容動詞語幹");
}

// A noun the dictionary holds twice with two readings (後払い as アトバライ and ゴバライ) is
// chosen between by its neighbours, which decide its part of speech but say nothing of its
// sound: the reading of the more common entry is said.
void readCommonerNoun(Morpheme& word) {
    if (!isFullNoun(word.chosen)) {
        return;
    }
    const Morpheme::Entry* best = &word.chosen;
    for (const Morpheme::Entry& other : word.others) {
        if (isFullNoun(other) && other.wordCost < best->wordCost) {
            best = &other;
        }
    }
    if (best != &word.chosen && !field(*best, kSound).isEmpty() && field(*best, kSound) != u"*") {
        word.reading = field(*best, kSound);
    }
}

// 方 is a person (カタ) after what is said with お or ご and の (お降りの方, お降りの方が), and
// after な (不自由な方) unless が or へ follows, where it compares or points (便利な方が, ホウ);
// elsewhere it stays ホウ (駅の方へ, 前の方).
void readPersonKata(std::vector<Morpheme>& words, size_t i) {
    if (words[i].surface != u"方" || i == 0) {
        return;
    }
    const QString after = i + 1 < words.size() ? words[i + 1].surface : QString();
    const Morpheme& before = words[i - 1];
    bool person = before.surface == u"な" && after != u"が" && after != u"へ";
    if (before.surface == u"の") {
        // The phrase before の, back to a particle or a mark.
        for (size_t k = i - 1; k-- > 0;) {
            const QString pos = field(words[k].chosen, kPos);
            if (pos == u"接頭詞") {
                person = true;
                break;
            }
            if (pos == u"助詞" || pos == u"記号") {
                break;
            }
        }
    }
    if (person) {
        words[i].reading = QStringLiteral("カタ");
    }
}

// 行き as the suffix of a place names the bus's destination (東京駅行き), which is ユキ.
void readDestinationYuki(Morpheme& word) {
    if (word.surface == u"行き" && field(word.chosen, kKind) == u"接尾") {
        word.reading = QStringLiteral("ユキ");
    }
}

}  // namespace

void applyReadingRules(std::vector<Morpheme>& words) {
    for (size_t i = 0; i < words.size(); ++i) {
        readCommonerNoun(words[i]);
        if (i > 0) {
            readHonouredVerbStem(words[i], words[i - 1]);
        }
        readPersonKata(words, i);
        readDestinationYuki(words[i]);
        if (i + 1 < words.size()) {
            dropRepeatedOkurigana(words[i], words[i + 1]);
        }
    }
}
