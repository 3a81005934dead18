#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include <QString>
#include <QStringView>
#include <QVariant>

// What a digit cell shows: a number of one of the three number kinds or a text, each keeping
// its own type, as the callers hand it over.
using DegitValue = std::variant<int16_t, int32_t, double, QString>;

// The number a text reads as: blanks around it allowed, a sign, digits with an optional
// fraction and exponent. The empty text and a lone blank read as nothing.
std::optional<double> readNumber(QStringView text);

// The number a value stands for: the number itself, or the number its text reads as.
std::optional<double> numericValue(const DegitValue& value);

// A value as text: plain decimal numbers, no grouping, whole numbers without a point.
QString valueText(const DegitValue& value);

// The smallest number type that holds a whole number, as a literal would be typed: 16-bit,
// else 32-bit, else floating point.
DegitValue wholeNumberValue(int64_t number);

// Stored definitions keep the value with its own type.
QVariant toVariant(const DegitValue& value);
DegitValue fromVariant(const QVariant& stored);
