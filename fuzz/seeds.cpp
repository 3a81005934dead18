#include <QBuffer>
#include <QColor>
#include <QDate>
#include <QImage>

#include "authoring/fare_csv.h"
#include "fuzz/fuzz_support.h"
#include "settings/settings_format.h"

namespace {

// A 2 × 1 GIF, written by hand since Qt reads GIF but cannot write it: header, screen
// descriptor with a two-colour table, image descriptor and one LZW block, trailer.
constexpr unsigned char kTinyGif[] = {
    'G',  'I',  'F',  '8',  '9',  'a',   // signature and version
    0x02, 0x00, 0x01, 0x00,              // 2 × 1 pixels
    0x80, 0x00, 0x00,                    // global table of 2 colours, background 0
    0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF,  // red, blue
    0x2C, 0x00, 0x00, 0x00, 0x00,        // image at 0, 0
    0x02, 0x00, 0x01, 0x00, 0x00,        // 2 × 1, no local table
    0x02, 0x02, 0x44, 0x0A, 0x00,        // code size 2, block of 2 bytes, end
    0x3B,                                // trailer
};

QByteArray pictureAs(const char* format) {
    QImage image(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 40, y * 60, 90));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The CSV file to-csv makes of a fare data file.
QByteArray csvOfFare(QByteArrayView fare) { return csvFromFare(fare).bytes; }

}  // namespace

QList<QByteArray> generatedSeeds(const QString& target) {
    if (target == u"settings") {
        StoredSettings settings = defaultStoredSettings(QDate(2024, 4, 1));
        settings.OptionInfo.DataDirInfo.FareDataDir = QStringLiteral("/データ/運賃/");
        return {encodeSettings(defaultStoredSettings(QDate(2024, 4, 1))), encodeSettings(settings)};
    }
    if (target == u"picture") {
        ensureFuzzApplication();
        return {pictureAs("BMP"), pictureAs("JPEG"),
                QByteArray(reinterpret_cast<const char*>(kTinyGif), sizeof kTinyGif)};
    }
    if (target == u"sjis") {
        // start 3, length 5, then text of single- and double-byte characters.
        return {QByteArray("\x03\x00\x05\x00") + QByteArray("AB\x88\xA2\x82\xA0\xB1Z")};
    }
    return {};
}

QList<SampleSeeds> sampleSeeds(const QString& target) {
    if (target == u"fare" || target == u"check") return {{"sample/fare", "*.hy3"}};
    if (target == u"csv") return {{"sample/fare", "*.hy3", csvOfFare}};
    if (target == u"tape") return {{"sample/tape", "*.csv"}};
    if (target == u"ticket") return {{"sample/ticket", "*.4SP"}};
    if (target == u"cp932" || target == u"sjis") {
        return {{"sample/tape", "*.csv"}, {"sample/ticket", "*.4SP"}};
    }
    return {};
}
