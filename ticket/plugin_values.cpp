/*
 * Converts the text of single values into numbers, shapes, colors and word positions. The
 * functions that take a key return nothing on failure and write a message naming that key into
 * reason, which they leave alone on success. The list and range checks build on integer(), which
 * works in 64 bits so that numbers too large for the target are still compared correctly before
 * they are narrowed.
 */
#include "ticket/plugin_values.h"

#include <QList>
#include <QStringList>

namespace ticket::values {
namespace {

// The number of parts must match exactly: "1, 2," has three, the last one empty, and is refused as
// a point.
std::optional<QList<int64_t>> integers(QStringView value, int count) {
    const QList<QStringView> parts = value.split(u',');
    if (parts.size() != count) return std::nullopt;
    QList<int64_t> numbers;
    for (QStringView part : parts) {
        // Spaces around the commas are removed here because integer() accepts none.
        const std::optional<int64_t> number = integer(part.trimmed());
        if (!number) return std::nullopt;
        numbers.append(*number);
    }
    return numbers;
}

bool isCoordinate(int64_t value) { return value >= kMinCoordinate && value <= kMaxCoordinate; }

QString coordinateReason(const QString& key) {
    return QStringLiteral("「%1」の座標は %2 から %3 までで指定してください")
        .arg(key)
        .arg(kMinCoordinate)
        .arg(kMaxCoordinate);
}

}  // namespace

QString unquoted(QStringView value) {
    const QStringView trimmed = value.trimmed();
    // Quotes keep outer spaces: " a " in quotes stays three characters long. The length test stops
    // a lone quote from serving as both ends.
    if (trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"')) {
        return trimmed.sliced(1, trimmed.size() - 2).toString();
    }
    return trimmed.toString();
}

std::optional<int64_t> integer(QStringView text) {
    // Past this a number is out of every range we take, however many digits follow.
    constexpr int64_t kHuge = int64_t{1} << 40;
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) i = 1;
    // Empty text or a sign alone is not a number.
    if (i == text.size()) return std::nullopt;
    int64_t number = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
        // Below 2^40 the step cannot overflow 64 bits. Twenty nines stop growing after thirteen,
        // which is still too large for any 32-bit range, while the remaining characters are still
        // checked to be digits.
        if (number < kHuge) number = number * 10 + (text[i].unicode() - u'0');
    }
    return negative ? -number : number;
}

std::optional<int32_t> integerIn(const QString& key, QStringView value, int32_t lowest,
                                 int32_t highest, QString& reason) {
    const std::optional<int64_t> number = integer(value);
    if (!number) {
        reason = QStringLiteral("「%1」の値「%2」は整数ではありません").arg(key, value);
        return std::nullopt;
    }
    // Compared as 64-bit numbers, so the cast below cannot change the value.
    if (*number < lowest || *number > highest) {
        reason = QStringLiteral("「%1」は %2 から %3 までで指定してください")
                     .arg(key)
                     .arg(lowest)
                     .arg(highest);
        return std::nullopt;
    }
    return static_cast<int32_t>(*number);
}

std::optional<bool> boolean(const QString& key, QStringView value, QString& reason) {
    // Exact text, so "01" and "true" are refused.
    if (value == u"0" || value == u"1") return value == u"1";
    reason = QStringLiteral("「%1」は 0 か 1 で指定してください").arg(key);
    return std::nullopt;
}

std::optional<QRect> box(const QString& key, QStringView value, QString& reason) {
    const std::optional<QList<int64_t>> n = integers(value, 4);
    if (!n) {
        reason = QStringLiteral("「%1」は「x, y, 幅, 高さ」の 4 つの整数で書いてください").arg(key);
        return std::nullopt;
    }
    if (!isCoordinate((*n)[0]) || !isCoordinate((*n)[1])) {
        reason = coordinateReason(key);
        return std::nullopt;
    }
    // Starting at 1 means a box is never empty.
    if ((*n)[2] < 1 || (*n)[2] > kMaxCoordinate || (*n)[3] < 1 || (*n)[3] > kMaxCoordinate) {
        reason = QStringLiteral("「%1」の幅と高さは 1 から %2 までで指定してください")
                     .arg(key)
                     .arg(kMaxCoordinate);
        return std::nullopt;
    }
    return QRect(static_cast<int>((*n)[0]), static_cast<int>((*n)[1]), static_cast<int>((*n)[2]),
                 static_cast<int>((*n)[3]));
}

std::optional<QPoint> point(const QString& key, QStringView value, QString& reason) {
    const std::optional<QList<int64_t>> n = integers(value, 2);
    if (!n) {
        reason = QStringLiteral("「%1」は「x, y」の 2 つの整数で書いてください").arg(key);
        return std::nullopt;
    }
    if (!isCoordinate((*n)[0]) || !isCoordinate((*n)[1])) {
        reason = coordinateReason(key);
        return std::nullopt;
    }
    return QPoint(static_cast<int>((*n)[0]), static_cast<int>((*n)[1]));
}

std::optional<QRgb> color(const QString& key, QStringView value, QString& reason) {
    // Opaque colors in the order of the words below: red is at index 1 and gives 0xFFD00000. A new
    // color needs an entry in both lists at the same place.
    static constexpr QRgb kColors[] = {0xFF000000, 0xFFD00000, 0xFFFFFFFF};
    const std::optional<int> index = word(key, value, {"black", "red", "white"}, reason);
    return index ? std::optional<QRgb>(kColors[*index]) : std::nullopt;
}

std::optional<int> word(const QString& key, QStringView value,
                        std::initializer_list<const char*> words, QString& reason) {
    int index = 0;
    QStringList shown;
    for (const char* w : words) {
        // Case matters. The words passed over are collected so that the message can list all the
        // choices.
        if (value == QLatin1String(w)) return index;
        shown.append(QLatin1String(w));
        ++index;
    }
    reason = QStringLiteral("「%1」は %2 のどれかで指定してください")
                 .arg(key, shown.join(QStringLiteral("、")));
    return std::nullopt;
}

qsizetype characterCount(QStringView text) {
    qsizetype count = 0;
    for (QChar ch : text) {
        // A character outside the basic plane takes two units in a QString; skipping the second
        // counts it once.
        if (!ch.isLowSurrogate()) ++count;
    }
    return count;
}

}  // namespace ticket::values
