#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringView>

// The values of a plug-in's "key = value" lines. Each reader gives the value or sets the
// reason, in Japanese and naming the key, why the text is not one.
namespace ticket::values {

constexpr int kMinCoordinate = -1000;
constexpr int kMaxCoordinate = 2000;

// The value without its surrounding blanks, and without one pair of double quotes around it,
// which keep blanks at its ends.
QString unquoted(QStringView value);

// A decimal integer, an optional sign and the digits 0 to 9 only.
std::optional<int64_t> integer(QStringView text);

std::optional<int32_t> integerIn(const QString& key, QStringView value, int32_t lowest,
                                 int32_t highest, QString& reason);
// 0 or 1.
std::optional<bool> boolean(const QString& key, QStringView value, QString& reason);
// "x, y, width, height": a corner within the coordinate range, a size of 1 to 2000.
std::optional<QRect> box(const QString& key, QStringView value, QString& reason);
// "x, y" within the coordinate range.
std::optional<QPoint> point(const QString& key, QStringView value, QString& reason);
// black, red or white.
std::optional<QRgb> color(const QString& key, QStringView value, QString& reason);

// One of the words, as the index of the word.
std::optional<int> word(const QString& key, QStringView value,
                        std::initializer_list<const char*> words, QString& reason);

// Characters, counting a character outside the basic plane once.
qsizetype characterCount(QStringView text);

}  // namespace ticket::values
