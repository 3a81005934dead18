#pragma once

#include <cstdint>

class QWidget;

// A date and time as the date dialog hands them back, field by field.
struct SystemTime {
    int16_t wYear = 0;
    int16_t wMonth = 0;
    int16_t wDayOfWeek = 0;
    int16_t wDay = 0;
    int16_t wHour = 0;
    int16_t wMinute = 0;
    int16_t wSecond = 0;
    int16_t wMilliseconds = 0;
};

// The modal date dialog: a calendar that starts on today. On OK (non-zero) the year, month,
// day and day of the week are filled; on cancel (0) the record is left as it came.
int32_t Call_dlg111(QWidget* owner, SystemTime& date);
