#pragma once

#include <ostream>

#include <QString>

// Lets GoogleTest show texts in failure messages as text rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
