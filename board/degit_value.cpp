/*
 * Converts digit-cell values between numbers, text and stored variants. readNumber decides which
 * text counts as a number, and numericValue builds on it so that text and number types can be
 * compared alike. valueText gives the plain decimal form, while toVariant and fromVariant carry a
 * value to and from storage.
 */
#include "board/degit_value.h"

#include <cmath>
#include <limits>

#include <QRegularExpression>

std::optional<double> readNumber(QStringView text) {
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!number.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double parsed = text.trimmed().toDouble(&ok);
    // A well-formed number too large for a double, such as "1e999", also reads as nothing.
    if (!ok || !std::isfinite(parsed)) {
        return std::nullopt;
    }
    return parsed;
}

std::optional<double> numericValue(const DegitValue& value) {
    if (const auto* text = std::get_if<QString>(&value)) {
        return readNumber(*text);
    }
    return std::visit(
        [](const auto& v) -> std::optional<double> {
            // Text has already returned above; this branch is there because the lambda must
            // compile for each type of the variant.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>) {
                return std::nullopt;
            } else {
                return static_cast<double>(v);
            }
        },
        value);
}

namespace {

QString doubleText(double v) {
    if (std::isfinite(v) && v == std::trunc(v)) {
        return QString::number(v, 'f', 0);
    }
    // Fifteen significant digits is all a double carries; the rest would be noise.
    const int whole_digits = std::max(0, int(std::log10(std::fabs(v))) + 1);
    // 1234.5 has 4 whole digits, so it gets 11 decimals, and the trailing zeros are then cut back
    // to "1234.5".
    QString text = QString::number(v, 'f', std::max(0, 15 - whole_digits));
    // Without a point the zeros belong to the number: 123456789012349.5 rounds to
    // "123456789012350" and must keep its last 0.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) {
            text.chop(1);
        }
        if (text.endsWith(u'.')) {
            text.chop(1);
        }
    }
    return text;
}

}  // namespace

QString valueText(const DegitValue& value) {
    // The cases follow the order of types in DegitValue and must change with it.
    switch (value.index()) {
        case 0:
            return QString::number(std::get<int16_t>(value));
        case 1:
            return QString::number(std::get<int32_t>(value));
        case 2:
            return doubleText(std::get<double>(value));
        default:
            return std::get<QString>(value);
    }
}

// 300 becomes 16-bit, 40000 32-bit and 3000000000 a double.
DegitValue wholeNumberValue(int64_t number) {
    if (number >= std::numeric_limits<int16_t>::min() &&
        number <= std::numeric_limits<int16_t>::max()) {
        return static_cast<int16_t>(number);
    }
    if (number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max()) {
        return static_cast<int32_t>(number);
    }
    return static_cast<double>(number);
}

QVariant toVariant(const DegitValue& value) {
    return std::visit([](const auto& v) { return QVariant::fromValue(v); }, value);
}

DegitValue fromVariant(const QVariant& stored) {
    switch (stored.typeId()) {
        case QMetaType::Short:
            return stored.value<int16_t>();
        case QMetaType::Int:
            return stored.value<int32_t>();
        case QMetaType::Double:
        case QMetaType::Float:
            return stored.toDouble();
        case QMetaType::LongLong:
            return wholeNumberValue(stored.toLongLong());
        // Types without a case, such as unsigned integers, come back as text.
        default:
            return stored.toString();
    }
}
