#pragma once

#include <cstdint>
#include <vector>

#include <QString>

// One announcement: the sentence to speak, whether the fares step along with it (1) and
// which pre-announcement sound goes before it (1 to 3; anything else none).
struct TapeInfo {
    QString Text;
    int16_t StepFlag = 0;
    int16_t SndFlag = 0;

    friend bool operator==(const TapeInfo&, const TapeInfo&) = default;
};

// The announcements of the route in use. TapeData[0] is announcement 1.
struct TapeState {
    std::vector<TapeInfo> TapeData;
    int32_t TapeCount = 0;  // lines of the loaded file
    int32_t TapePos = 0;    // current announcement, 0 when none has been spoken
};

struct TapeReadResult {
    QString path;  // the file read, or the name built when no file matched
    bool ok = false;
    int errorNumber = 0;  // when not ok: the run-time error number and its description
    QString error;
};

// Reads the announcement file <folder><route>tp.csv into state. The folder is used as given
// (the caller adds its separator); the file name is matched without regard to case, since
// the options dialog shows the suffix as "Tp.csv".
//
// The file is code page 932 text, one announcement per line: Text, StepFlag, SndFlag, read by
// list-input rules. TapeCount becomes the number of lines, TapeData one entry per line (an
// entry without a record stays empty) and TapePos 0.
//
// On an error the state keeps what the failed step left: a file that cannot be found or
// opened leaves the previous route's announcements; an empty file sets TapeCount to 0 and
// leaves the rest; an error while reading the records leaves those read so far, with TapePos
// at the record that failed.
TapeReadResult readTapeFile(const QString& folder, const QString& route, TapeState& state);
