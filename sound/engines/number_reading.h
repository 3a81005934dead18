#pragma once

#include <vector>

#include <QString>

// A part of a sentence whose reading is settled before the dictionary sees the rest.
struct FixedReading {
    qsizetype start = 0;
    qsizetype length = 0;
    QString reading;  // katakana
};

// The numbers of a sentence as they are said: runs of digits (narrow or wide, with commas
// between thousands), with the counter that follows them (丁目, 号, 番, 条, 円, 時, 分, 階), and
// times written 12:30. Kanji numerals are taken only before 丁目, 番 and 号, since a kanji
// numeral elsewhere is as often part of a name or a word (十三, 八王子, 十分) that the
// dictionary reads better.
// The parts are in the order of the sentence and do not overlap.
std::vector<FixedReading> numberReadings(const QString& sentence);

// The reading of a whole number, 0 and up, as it is said before no counter.
QString readNumber(qint64 value);
