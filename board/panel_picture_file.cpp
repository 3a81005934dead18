#include "board/panel_picture_file.h"

#include <algorithm>

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include "platform/runtime_error.h"

namespace {

bool withinLimits(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= kMaxPanelPictureSide &&
           height <= kMaxPanelPictureSide && width * height <= kMaxPanelPicturePixels;
}

// Walks a GIF's blocks without decoding any pixels and gives the largest number of pixels any
// image of it needs: its logical screen or any frame. The decoder sizes its canvas by the
// screen and may meet frames larger than the first, so each one is measured. A file that ends
// early or holds an unknown block stops the walk; the decoder then judges what was seen.
qint64 largestGifPixels(QIODevice& file) {
    const QByteArray screen = file.read(13);  // signature, version, screen descriptor
    if (screen.size() < 13) {
        return 0;  // too short to be a GIF: the decoder refuses it
    }
    auto word = [](const QByteArray& bytes, int at) {
        return qint64(qFromLittleEndian<quint16>(bytes.constData() + at));
    };
    const qint64 screenWidth = word(screen, 6), screenHeight = word(screen, 8);
    if (!withinLimits(screenWidth, screenHeight)) {
        throw RuntimeError(err::InvalidPicture);
    }
    qint64 largest = screenWidth * screenHeight;
    auto skipColourTable = [&file](quint8 flags) {
        if (flags & 0x80) {
            const qint64 size = 3 << ((flags & 0x07) + 1);
            return file.skip(size) == size;
        }
        return true;
    };
    // Data sub-blocks, each a byte count and its bytes, up to an empty one.
    auto skipSubBlocks = [&file] {
        char count = 0;
        while (file.getChar(&count)) {
            if (count == 0) {
                return true;
            }
            if (file.skip(quint8(count)) != quint8(count)) {
                return false;
            }
        }
        return false;
    };
    if (!skipColourTable(quint8(screen[10]))) {
        return largest;
    }
    char block = 0;
    while (file.getChar(&block)) {
        if (block == 0x2C) {  // image descriptor: left, top, width, height, flags
            const QByteArray frame = file.read(9);
            if (frame.size() < 9) {
                break;
            }
            const qint64 width = word(frame, 4), height = word(frame, 6);
            // A frame reaching past the screen is cut to it, yet one placed that far out is
            // no picture the panel can show either.
            if (!withinLimits(width, height) || word(frame, 0) + width > kMaxPanelPictureSide ||
                word(frame, 2) + height > kMaxPanelPictureSide) {
                throw RuntimeError(err::InvalidPicture);
            }
            largest = std::max(largest, width * height);
            char lzwCodeSize = 0;
            if (!skipColourTable(quint8(frame[8])) || !file.getChar(&lzwCodeSize) ||
                !skipSubBlocks()) {
                break;
            }
        } else if (block == 0x21) {  // extension: its label, then its data
            char label = 0;
            if (!file.getChar(&label) || !skipSubBlocks()) {
                break;
            }
        } else {
            break;  // the trailer, or bytes that are no block
        }
    }
    return largest;
}

// Sets QImageReader's limit, in whole megabytes, for as long as it lives.
class AllocationLimit {
  public:
    explicit AllocationLimit(int megabytes) : before_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(megabytes);
    }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
    ~AllocationLimit() { QImageReader::setAllocationLimit(before_); }

  private:
    int before_;
};

}  // namespace

QImage loadPanelPicture(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        throw RuntimeError(err::FileNotFound);
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw RuntimeError(err::PathFileAccess);
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "gif" && format != "jpeg") {
        throw RuntimeError(err::InvalidPicture);
    }
    const QSize size = reader.size();
    if (!size.isValid() || !withinLimits(size.width(), size.height())) {
        throw RuntimeError(err::InvalidPicture);
    }
    qint64 pixels = qint64(size.width()) * size.height();
    if (format == "gif") {
        // A file of its own, so that the reader's place in the first one is left alone.
        QFile walked(path);
        if (!walked.open(QIODevice::ReadOnly)) {
            throw RuntimeError(err::PathFileAccess);
        }
        pixels = std::max(pixels, largestGifPixels(walked));
    }
    // No image the decoder makes may be larger than the picture says it is, at four bytes a
    // pixel. The limit is the whole process's, so it is put back for other pictures.
    const AllocationLimit limit(int((pixels * 4 + (1 << 20) - 1) >> 20));
    QImage picture = reader.read();
    if (picture.isNull()) {
        throw RuntimeError(reader.error() == QImageReader::DeviceError ? err::DeviceIo
                                                                       : err::InvalidPicture);
    }
    // A GIF tells the size of its first frame before reading but draws on its whole screen,
    // which can be larger.
    if (picture.width() > kMaxPanelPictureSide || picture.height() > kMaxPanelPictureSide) {
        throw RuntimeError(err::InvalidPicture);
    }
    return picture;
}
