#include "board/panel_picture_file.h"

#include <QFile>
#include <QImageReader>

#include "platform/runtime_error.h"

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
    if (!size.isValid() || size.width() > kMaxPanelPictureSide ||
        size.height() > kMaxPanelPictureSide) {
        throw RuntimeError(err::InvalidPicture);
    }
    // 8192 × 8192 at four bytes a pixel.
    reader.setAllocationLimit(256);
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
