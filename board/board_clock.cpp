/*
 * Cuts two digits each at positions 0 and 3, so "09:05:30" gives 9 and 5; unreadable parts become
 * 0.
 */
#include "board/board_clock.h"

#include "board/degit_value.h"

std::pair<int16_t, int16_t> clockCellNumbers(const QString& timeText) {
    const auto hours = readNumber(QStringView(timeText).mid(0, 2));
    const auto minutes = readNumber(QStringView(timeText).mid(3, 2));
    return {static_cast<int16_t>(hours.value_or(0)), static_cast<int16_t>(minutes.value_or(0))};
}
