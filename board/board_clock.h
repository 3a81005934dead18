#pragma once

#include <cstdint>
#include <utility>

#include <QString>

// The clock cells' numbers from a time written hh:mm:ss: the hours and the minutes, as
// numbers, so a leading zero is not kept.
std::pair<int16_t, int16_t> clockCellNumbers(const QString& timeText);
