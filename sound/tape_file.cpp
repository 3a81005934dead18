#include "sound/tape_file.h"

#include <algorithm>
#include <new>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/bounded_read.h"
#include "platform/cp932.h"
#include "platform/runtime_error.h"
#include "platform/text_bytes.h"
#include "sound/list_input.h"

namespace {

// The built name as it stands, or else the one entry of its folder whose name differs from
// it only in case. Raises "path not found" when the folder is missing and "file not found"
// when no entry matches.
QString findCaseInsensitive(const QString& built) {
    if (QFileInfo::exists(built)) {
        return built;
    }
    const qsizetype slash = built.lastIndexOf(u'/');
    const QString folder = built.left(slash + 1);
    const QString name = built.mid(slash + 1);
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (!dir.exists()) {
        throw RuntimeError(err::PathNotFound);
    }
    // Sorted by name, so that the choice among several matches is always the same.
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return folder + entry;
        }
    }
    throw RuntimeError(err::FileNotFound);
}

}  // namespace

QByteArray readTapeFolderFile(const QString& path) {
    const QFileInfo info(path);
    // A pipe or device could block or never end.
    if (!info.isFile()) {
        throw RuntimeError(err::PathFileAccess);
    }
    if (info.size() > kMaxTapeFileBytes) {
        throw RuntimeError(err::OutOfMemory);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw RuntimeError(err::PathFileAccess);
    }
    // The size can change between the look and the read: one byte over tells it.
    QByteArray bytes = readAtMost(file, kMaxTapeFileBytes);
    if (file.error() != QFileDevice::NoError) {
        throw RuntimeError(err::DeviceIo);
    }
    if (bytes.size() > kMaxTapeFileBytes) {
        throw RuntimeError(err::OutOfMemory);
    }
    return bytes;
}

// Today's editors save UTF-8, older ones code page 932. Japanese in code page 932 is hardly
// ever valid UTF-8, so a file that is UTF-8 throughout was written as UTF-8. The mark is
// taken off the bytes so that the first field starts where its text does (a quote included).
TapeEncoding takeTapeEncoding(QByteArray& bytes) {
    if (bytes.startsWith(text_bytes::kUtf8ByteOrderMark)) {
        bytes.remove(0, text_bytes::kUtf8ByteOrderMark.size());
        return TapeEncoding::Utf8;
    }
    const bool ascii = std::all_of(bytes.cbegin(), bytes.cend(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return !ascii && text_bytes::isValidUtf8(bytes) ? TapeEncoding::Utf8 : TapeEncoding::Cp932;
}

// A marked file with bytes that are not UTF-8 still reads: those bytes become U+FFFD, as
// code page 932 bytes that stand for no character do.
QString decodeTapeText(const QByteArray& field, TapeEncoding encoding) {
    return encoding == TapeEncoding::Utf8 ? QString::fromUtf8(field) : cp932::decode(field);
}

namespace {

// recordStart follows the record being read, so that an error names the line it starts on: a
// line short of fields or with too many is where the fault is, whichever line the reading
// stops on.
void readRecords(const QByteArray& bytes, TapeEncoding encoding, TapeState& state,
                 qsizetype& recordStart) {
    ListInput in(bytes);
    while (!in.atEnd()) {
        recordStart = in.position();
        ++state.TapePos;
        if (state.TapePos > state.TapeCount) {
            // More records than lines: a line held more than three fields.
            throw RuntimeError(err::SubscriptOutOfRange);
        }
        // Each field is stored as soon as it is read, so a failing number keeps the text.
        TapeInfo& entry = state.TapeData.emplace_back();
        entry.Text = decodeTapeText(in.textField(), encoding);
        entry.StepFlag = in.int16Field();
        entry.SndFlag = in.int16Field();
    }
}

}  // namespace

const TapeInfo* TapeState::entry(int32_t position) const {
    if (position < 1 || position > TapeCount) {
        return nullptr;
    }
    static const TapeInfo kEmpty;
    const auto index = static_cast<size_t>(position - 1);
    return index < TapeData.size() ? &TapeData[index] : &kEmpty;
}

TapeReadResult readTapeFile(const QString& folder, const QString& route, TapeState& state) {
    const QString built = folder + route + QStringLiteral("tp.csv");
    try {
        return readTapePath(findCaseInsensitive(built), state);
    } catch (const RuntimeError& error) {
        TapeReadResult result;
        result.path = built;
        result.errorNumber = error.number();
        result.error = error.description();
        return result;
    }
}

TapeReadResult readTapePath(const QString& path, TapeState& state) {
    TapeReadResult result;
    result.path = path;
    try {
        QByteArray bytes = readTapeFolderFile(result.path);
        bytes.truncate(text_bytes::beforeEndOfFileMark(bytes).size());
        result.encoding = takeTapeEncoding(bytes);

        const qint64 lines = countLines(bytes);
        if (lines > INT32_MAX) {
            throw RuntimeError(err::Overflow);
        }
        state.TapeCount = static_cast<int32_t>(lines);
        if (state.TapeCount == 0) {
            throw RuntimeError(err::InputPastEnd);
        }
        // Lines past the records are empty announcements and take no entry. The list of the
        // route before is let go of, not only emptied, so its room is not kept either.
        state.TapeData = std::vector<TapeInfo>();
        state.TapePos = 0;
        qsizetype recordStart = -1;
        try {
            // More records than lines fail at the first one over.
            state.TapeData.reserve(
                static_cast<size_t>(std::min<qint64>(countRecords(bytes), state.TapeCount)));
            readRecords(bytes, result.encoding, state, recordStart);
        } catch (const std::bad_alloc&) {
            throw RuntimeError(err::OutOfMemory);
        } catch (const RuntimeError&) {
            if (recordStart >= 0) result.line = static_cast<int32_t>(lineOf(bytes, recordStart));
            throw;
        }
        state.TapePos = 0;
        result.ok = true;
    } catch (const RuntimeError& error) {
        result.errorNumber = error.number();
        result.error = error.description();
    }
    return result;
}
