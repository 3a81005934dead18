#include "sound/engines/number_reading.h"

#include <array>
#include <optional>

namespace {

// A counter changes the sound of the number's last word: 一丁目 is イッチョウメ, 四条 ヨジョウ.
// Each table says what the number's last word becomes before that counter; an empty entry
// keeps it. Indexes 1 to 9 are the last digit; kTen is a number ending in 十 (10, 20, ...),
// kHundred one ending in 百 and so on.
constexpr int kTen = 10;
constexpr int kHundred = 11;
constexpr int kThousand = 12;
constexpr int kLarge = 13;  // ends in 万, 億 or 兆
using SoundChanges = std::array<const char16_t*, 14>;

struct Counter {
    const char16_t* written;
    const char16_t* reading;
    SoundChanges changes;
    // Kanji numerals count only before the counters of addresses and stops: 十分 is "enough"
    // (ジュウブン), 一時 "for a while", and 四条, 七条 or 九条 in kanji are old names of their
    // own (シジョウ, シチジョウ), while the numbered 条 of a grid of streets is written in digits.
    bool afterKanji = false;
};

// 番 and 号 keep the plain reading, 円 but for ヨエン; 条 takes the old readings of 四, 七 and 九,
// 時 those of 四 and 九 (七時 stays ナナジ, which is not heard as イチジ); 分 turns to プン after
// a closed sound and the 丁目 of addresses doubles its consonant after 一, 八 and 十.
const std::array<Counter, 8> kCounters{{
    {u"丁目",
     u"チョウメ",
     {nullptr, u"イッ", nullptr, nullptr, u"ヨン", nullptr, nullptr, nullptr, u"ハッ", nullptr,
      u"ジュッ", nullptr, nullptr, nullptr},
     true},
    {u"番", u"バン", {}, true},
    {u"号", u"ゴウ", {}, true},
    {u"条",
     u"ジョウ",
     {nullptr, nullptr, nullptr, nullptr, u"ヨ", nullptr, nullptr, u"ナナ", nullptr, u"ク", nullptr,
      nullptr, nullptr, nullptr}},
    {u"円",
     u"エン",
     {nullptr, nullptr, nullptr, nullptr, u"ヨ", nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr}},
    {u"時",
     u"ジ",
     {nullptr, nullptr, nullptr, nullptr, u"ヨ", nullptr, nullptr, nullptr, nullptr, u"ク", nullptr,
      nullptr, nullptr, nullptr}},
    {u"分",
     u"フン",
     {nullptr, u"イッ", nullptr, u"サン", u"ヨン", nullptr, u"ロッ", nullptr, u"ハッ", nullptr,
      u"ジュッ", u"ヒャッ", nullptr, nullptr}},
    {u"階",
     u"カイ",
     {nullptr, u"イッ", nullptr, nullptr, u"ヨン", nullptr, u"ロッ", nullptr, u"ハッ", nullptr,
      u"ジュッ", u"ヒャッ", nullptr, nullptr}},
}};

// After a closed sound (ン, ッ) these counters begin voiceless or voiced, as said aloud.
QString joinCounter(const QString& number, const Counter& counter) {
    QString rest = QString::fromUtf16(counter.reading);
    const bool closed = number.endsWith(u'ン') || number.endsWith(u'ッ');
    if (rest.startsWith(u'フ') && closed) {
        rest[0] = u'プ';
    } else if (rest.startsWith(u'カ') && number.endsWith(u'ン')) {
        rest[0] = u'ガ';
    }
    return number + rest;
}

constexpr std::array<const char16_t*, 10> kDigits{u"",   u"イチ", u"ニ",   u"サン", u"ヨン",
                                                  u"ゴ", u"ロク", u"ナナ", u"ハチ", u"キュウ"};

// 1 to 9999. The sound changes of 百 and 千 (サンビャク, ハッセン) are part of the number itself.
QString readGroup(int value) {
    static constexpr std::array<const char16_t*, 10> thousands{
        u"",       u"セン",     u"ニセン",   u"サンゼン", u"ヨンセン",
        u"ゴセン", u"ロクセン", u"ナナセン", u"ハッセン", u"キュウセン"};
    static constexpr std::array<const char16_t*, 10> hundreds{
        u"",         u"ヒャク",     u"ニヒャク",   u"サンビャク", u"ヨンヒャク",
        u"ゴヒャク", u"ロッピャク", u"ナナヒャク", u"ハッピャク", u"キュウヒャク"};
    QString text = QString::fromUtf16(thousands[value / 1000]) +
                   QString::fromUtf16(hundreds[value / 100 % 10]);
    const int tens = value / 10 % 10;
    if (tens > 0) {
        text +=
            (tens > 1 ? QString::fromUtf16(kDigits[tens]) : QString()) + QStringLiteral("ジュウ");
    }
    return text + QString::fromUtf16(kDigits[value % 10]);
}

// Which entry of a counter's sound changes the number's last word is.
int lastWordOf(qint64 value) {
    if (value % 10 != 0) {
        return static_cast<int>(value % 10);
    }
    if (value % 100 != 0) {
        return kTen;
    }
    if (value % 1000 != 0) {
        return kHundred;
    }
    return value % 10000 != 0 ? kThousand : kLarge;
}

// The number before a counter, its last word changed as the counter wants it.
QString readBefore(qint64 value, const Counter& counter) {
    const int last = lastWordOf(value);
    const char16_t* change = counter.changes[static_cast<size_t>(last)];
    if (!change || value == 0) {
        return readNumber(value);
    }
    if (last <= 9) {
        return (value > last ? readNumber(value - last) : QString()) + QString::fromUtf16(change);
    }
    // 十 and 百 change in place; サンビャク and the like keep their own sound.
    const QString whole = readNumber(value);
    const QString plain = last == kTen ? QStringLiteral("ジュウ") : QStringLiteral("ヒャク");
    if (last > kHundred || !whole.endsWith(plain)) {
        return whole;
    }
    return whole.chopped(plain.size()) + QString::fromUtf16(change);
}

std::optional<int> digitValue(QChar c) {
    if (c >= u'0' && c <= u'9') {
        return c.unicode() - u'0';
    }
    if (c >= u'０' && c <= u'９') {
        return c.unicode() - u'０';
    }
    return std::nullopt;
}

bool isColon(QChar c) { return c == u':' || c == u'：'; }
bool isThousandsComma(QChar c) { return c == u',' || c == u'，'; }

struct NumberAt {
    qint64 value = 0;
    qsizetype length = 0;
};

// Digits with commas only before groups of three, so that a list (1,2) stays two numbers.
// A run too long to be one number is cut where it would overflow.
std::optional<NumberAt> digitsAt(const QString& text, qsizetype at) {
    const auto digitAt = [&](qsizetype i) { return i < text.size() && digitValue(text[i]); };
    NumberAt number;
    qsizetype i = at;
    while (i < text.size() && number.value <= 99'999'999'999'999LL) {
        if (const std::optional<int> digit = digitValue(text[i])) {
            number.value = number.value * 10 + *digit;
            ++i;
        } else if (i > at && isThousandsComma(text[i]) && digitAt(i + 1) && digitAt(i + 2) &&
                   digitAt(i + 3) && !digitAt(i + 4)) {
            ++i;
        } else {
            break;
        }
    }
    number.length = i - at;
    if (number.length == 0) {
        return std::nullopt;
    }
    return number;
}

// 〇 to 九 and 十, 百, 千, 万 as written in names and addresses (二十四, 百二十).
std::optional<NumberAt> kanjiAt(const QString& text, qsizetype at) {
    static const QString digits = QStringLiteral("〇一二三四五六七八九");
    qint64 total = 0;
    qint64 group = 0;
    qint64 pending = -1;  // a digit not yet multiplied by its unit
    qsizetype i = at;
    for (; i < text.size(); ++i) {
        const qsizetype digit = digits.indexOf(text[i]);
        if (digit >= 0) {
            if (pending >= 0) {
                return std::nullopt;  // 二三 is no number
            }
            pending = digit;
            continue;
        }
        const int unit = text[i] == u'十'   ? 10
                         : text[i] == u'百' ? 100
                         : text[i] == u'千' ? 1000
                                            : 0;
        if (unit > 0) {
            group += (pending >= 0 ? pending : 1) * unit;
            pending = -1;
        } else if (text[i] == u'万' && (group > 0 || pending > 0)) {
            total += (group + (pending >= 0 ? pending : 0)) * 10000;
            group = 0;
            pending = -1;
        } else {
            break;
        }
    }
    if (i == at) {
        return std::nullopt;
    }
    return NumberAt{total + group + (pending >= 0 ? pending : 0), i - at};
}

const Counter* counterAt(const QString& text, qsizetype at, bool kanjiNumber) {
    for (const Counter& counter : kCounters) {
        const QString written = QString::fromUtf16(counter.written);
        if (kanjiNumber && !counter.afterKanji) {
            continue;
        }
        if (QStringView(text).mid(at).startsWith(written)) {
            return &counter;
        }
    }
    return nullptr;
}

// 12:30 as the time it is, when the parts make one.
std::optional<FixedReading> timeAt(const QString& text, qsizetype at, const NumberAt& hours) {
    const qsizetype colon = at + hours.length;
    if (colon >= text.size() || !isColon(text[colon]) || hours.value > 24) {
        return std::nullopt;
    }
    qsizetype end = colon + 1;
    qint64 minutes = 0;
    int count = 0;
    while (end < text.size() && count < 2) {
        const std::optional<int> digit = digitValue(text[end]);
        if (!digit) {
            break;
        }
        minutes = minutes * 10 + *digit;
        ++end;
        ++count;
    }
    if (count != 2 || minutes > 59 || (end < text.size() && digitValue(text[end]))) {
        return std::nullopt;
    }
    const Counter& hour = *counterAt(QStringLiteral("時"), 0, false);
    const Counter& minute = *counterAt(QStringLiteral("分"), 0, false);
    QString reading = joinCounter(readBefore(hours.value, hour), hour);
    if (minutes > 0) {
        reading += joinCounter(readBefore(minutes, minute), minute);
    }
    return FixedReading{at, end - at, reading};
}

}  // namespace

QString readNumber(qint64 value) {
    if (value == 0) {
        return QStringLiteral("ゼロ");
    }
    static constexpr std::array<const char16_t*, 4> units{u"", u"マン", u"オク", u"チョウ"};
    QString text;
    for (int level = 3; level >= 0; --level) {
        qint64 scale = 1;
        for (int k = 0; k < level; ++k) {
            scale *= 10000;
        }
        const int group = static_cast<int>(value / scale % 10000);
        if (group == 0) {
            continue;
        }
        // 一千万 is said センマン, but 一万 needs its イチ.
        const QString groupText =
            group == 1 && level > 0 ? QStringLiteral("イチ") : readGroup(group);
        text += groupText + QString::fromUtf16(units[static_cast<size_t>(level)]);
    }
    return text;
}

std::vector<FixedReading> numberReadings(const QString& sentence) {
    std::vector<FixedReading> found;
    qsizetype i = 0;
    while (i < sentence.size()) {
        std::optional<NumberAt> number = digitsAt(sentence, i);
        const bool kanji = !number;
        if (kanji) {
            number = kanjiAt(sentence, i);
        }
        if (!number) {
            ++i;
            continue;
        }
        if (!kanji) {
            if (std::optional<FixedReading> time = timeAt(sentence, i, *number)) {
                i += time->length;
                found.push_back(std::move(*time));
                continue;
            }
        }
        const qsizetype after = i + number->length;
        if (const Counter* counter = counterAt(sentence, after, kanji)) {
            const qsizetype length = number->length + QString::fromUtf16(counter->written).size();
            found.push_back(
                {i, length, joinCounter(readBefore(number->value, *counter), *counter)});
            i += length;
        } else if (!kanji) {
            found.push_back({i, number->length, readNumber(number->value)});
            i = after;
        } else {
            i = after;
        }
    }
    return found;
}
