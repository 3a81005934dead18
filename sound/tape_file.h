#pragma once

#include <cstdint>
#include <vector>

#include <QString>
#include <QtGlobal>

// One announcement: the sentence to speak, whether the fares step along with it (1) and
// which pre-announcement sound goes before it (1 to 3; anything else none).
struct TapeInfo {
    QString Text;
    int16_t StepFlag = 0;
    int16_t SndFlag = 0;

    friend bool operator==(const TapeInfo&, const TapeInfo&) = default;
};

// The announcements of the route in use: announcement n is the n-th record of the file, and
// a line past the last record (a blank line, or one whose fields a short record took) is an
// empty announcement. TapeData holds the records only, so that a file of line ends costs no
// memory per line; read announcements through entry().
struct TapeState {
    std::vector<TapeInfo> TapeData;  // the records read; TapeData[0] is announcement 1
    int32_t TapeCount = 0;           // lines of the loaded file
    int32_t TapePos = 0;             // current announcement, 0 when none has been spoken

    // Announcement position (1 to TapeCount): its record, or an empty entry past the records.
    // Null outside 1..TapeCount. Every load that sets a count above 0 drops the records of the
    // route before, and an empty file sets it to 0, so a sentence of another route is never
    // given.
    const TapeInfo* entry(int32_t position) const;
};

// Real announcement files are a few kilobytes. A larger file is refused before it is read, so
// that neither its bytes nor its lines can take the memory of the program.
constexpr qint64 kMaxTapeFileBytes = 4 * 1024 * 1024;

// How the texts of an announcement file were decoded.
enum class TapeEncoding { Cp932, Utf8 };

struct TapeReadResult {
    QString path;  // the file read, or the name built when no file matched
    bool ok = false;
    int errorNumber = 0;  // when not ok: the run-time error number and its description
    QString error;
    // When a record could not be read: the line it starts on, 1 on; 0 for an error of the
    // file as a whole.
    int32_t line = 0;
    // The encoding the file's bytes were found in; Cp932 when no bytes were read.
    TapeEncoding encoding = TapeEncoding::Cp932;
};

// The bytes of a text file in the announcement folder, refused as the announcement file is:
// raises RuntimeError when the path is no file, cannot be read, or is over kMaxTapeFileBytes.
QByteArray readTapeFolderFile(const QString& path);

// The encoding the bytes were written in, as for the announcement file (below); a UTF-8
// byte-order mark is taken off.
TapeEncoding takeTapeEncoding(QByteArray& bytes);
QString decodeTapeText(const QByteArray& field, TapeEncoding encoding);

// Reads the announcement file <folder><route>tp.csv into state. The folder is used as given
// (the caller adds its separator); the file name is matched without regard to case, since
// the options dialog shows the suffix as "Tp.csv".
//
// The file is text, one announcement per line: Text, StepFlag, SndFlag, read by list-input
// rules. TapeCount becomes the number of lines, TapeData the records read and TapePos 0.
//
// A Ctrl-Z byte (0x1A), the end-of-file mark older editors append, ends the file: the bytes
// from the first one on are neither counted nor read. The texts are UTF-8 when the file starts
// with a UTF-8 byte-order mark (which is dropped) or, without one, when the file up to its end
// is UTF-8 throughout and holds a byte above 0x7F; code page 932 otherwise. A file of ASCII
// alone reads the same either way and is reported as code page 932.
//
// A file over kMaxTapeFileBytes is refused as out of memory (7, "メモリが不足しています。"),
// the error the reader already gives when it cannot hold the announcements; only at most one
// byte over the limit is ever read, so a file that grows while it is read is refused too.
//
// On an error the state keeps what the failed step left: a file that cannot be found, opened
// or held (too large) leaves the previous route's announcements; an empty file sets TapeCount
// to 0 and leaves the rest; an error while reading the records leaves those read so far, the
// failing one as far as its fields were read, with TapePos at the record that failed.
TapeReadResult readTapeFile(const QString& folder, const QString& route, TapeState& state);

// Reads the announcement file at exactly this path into state, by the rules above: for a file
// the operator picked by hand, whatever its name.
TapeReadResult readTapePath(const QString& path, TapeState& state);
