#include <QImage>

#include "board/panel_picture_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/runtime_error.h"

// The input is a panel picture file. It either loads as a picture no larger than the limit or
// is refused with error 481 (not a picture of a kind we read, or too large); the file is
// there and readable, so no other error is right.
void fuzzPanelPicture(QByteArrayView data) {
    ensureFuzzApplication();
    const QString path = writeScratchFile(QStringLiteral("picture.bin"), data);
    try {
        const QImage image = loadPanelPicture(path);
        FUZZ_CHECK(!image.isNull());
        FUZZ_CHECK(image.width() <= kMaxPanelPictureSide);
        FUZZ_CHECK(image.height() <= kMaxPanelPictureSide);
        FUZZ_CHECK(qint64(image.width()) * image.height() <= kMaxPanelPicturePixels);
    } catch (const RuntimeError& error) {
        FUZZ_CHECK(error.number() == err::InvalidPicture);
    }
}
