#include "control/fare_file.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>

#include "platform/cp932.h"
#include "platform/runtime_error.h"

namespace {

constexpr int kTableRows = 301;
constexpr qint64 kFixedRecordBytes = 2 + 2 + 2 * FareRow::ColCount;  // L, SeiriNum, Col

int16_t int16At(const QByteArray& bytes, qsizetype offset) {
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) |
                                (static_cast<uint8_t>(bytes[offset + 1]) << 8));
}

// Reads exact byte counts from the file and never past its end: a request for more than is
// left fails before anything is allocated for it.
class BoundedReader {
  public:
    explicit BoundedReader(QFile& file) : file_(file), left_(file.size()) {}

    qint64 left() const { return left_; }

    QByteArray take(qint64 count) {
        if (count > left_) {
            throw RuntimeError(err::InputPastEnd);
        }
        QByteArray bytes = file_.read(count);
        if (bytes.size() != count) {
            // The file shrank under us, or the device failed.
            throw RuntimeError(file_.error() == QFileDevice::NoError ? err::InputPastEnd
                                                                     : err::DeviceIo);
        }
        left_ -= count;
        return bytes;
    }

    void skip(qint64 count) {
        if (count > left_) {
            throw RuntimeError(err::InputPastEnd);
        }
        if (!file_.seek(file_.pos() + count)) {
            throw RuntimeError(err::DeviceIo);
        }
        left_ -= count;
    }

    int16_t int16() { return int16At(take(2), 0); }

    uint16_t uint16() { return static_cast<uint16_t>(int16()); }

  private:
    QFile& file_;
    qint64 left_;
};

void readRecord(BoundedReader& in, FareRow& row) {
    const uint16_t nameLength = in.uint16();
    row.Chimei = cp932::decode(in.take(nameLength));
    const QByteArray numbers = in.take(2 + 2 * FareRow::ColCount);
    row.SeiriNum = int16At(numbers, 0);
    for (int k = 0; k < FareRow::ColCount; ++k) {
        row.Cols[k] = int16At(numbers, 2 + 2 * k);
    }
}

// Records past the table's last row are checked to be in the file but not kept.
void skipRecord(BoundedReader& in) {
    const uint16_t nameLength = in.uint16();
    in.skip(nameLength + 2 + 2 * FareRow::ColCount);
}

}  // namespace

FareLoadResult readFareFile(const QString& path, int section, FareFileContents& contents) {
    // Route setting limits the section; anything else would make the first row shown 0.
    if (section < 1 || section > 300) {
        return FareLoadResult::failed(RuntimeError(err::InvalidCall));
    }

    const QFileInfo info(path);
    if (!info.exists()) {
        return FareLoadResult::of(FareLoadResult::NotFound);
    }
    // Folders cannot be read, and opening a pipe or device could block or never end.
    if (!info.isFile()) {
        return FareLoadResult::failed(RuntimeError(err::PathFileAccess));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FareLoadResult::failed(RuntimeError(err::PathFileAccess));
    }

    try {
        BoundedReader in(file);
        // Fare data begins with its count and a whole first record; a file that does not is
        // something else saved under the route's name, and no section would help.
        if (in.left() < 2) {
            return FareLoadResult::of(FareLoadResult::NotFareData);
        }
        const int16_t count = in.int16();
        if (count == 0) {
            return FareLoadResult::of(FareLoadResult::NoData);
        }
        // No route has a negative number of stops; the first bytes of a JPEG read as one.
        if (count < 0) {
            return FareLoadResult::of(FareLoadResult::NotFareData);
        }
        FareRow first;
        try {
            readRecord(in, first);
        } catch (const RuntimeError& error) {
            if (error.number() != err::InputPastEnd) throw;
            return FareLoadResult::of(FareLoadResult::NotFareData);
        }
        if (count - 1 < section) {
            return FareLoadResult::of(FareLoadResult::SectionTooLarge);
        }
        if (in.left() < (count - 1) * kFixedRecordBytes) {
            throw RuntimeError(err::InputPastEnd);
        }

        FareFileContents read;
        read.count = count;
        read.rows.resize(std::min<int>(count, kTableRows));
        read.rows.front() = std::move(first);
        for (auto row = read.rows.begin() + 1; row != read.rows.end(); ++row) {
            readRecord(in, *row);
        }
        for (int e = kTableRows + 1; e <= count; ++e) {
            skipRecord(in);
        }
        if (count > kTableRows) {
            // Record 302 has no row to go to.
            return FareLoadResult::failed(RuntimeError(err::SubscriptOutOfRange));
        }
        contents = std::move(read);
        return FareLoadResult::of(FareLoadResult::Loaded);
    } catch (const RuntimeError& error) {
        return FareLoadResult::failed(error);
    }
}
