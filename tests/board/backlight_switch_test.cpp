/*
 * Tests how Option4_Click switches the board's backlight picture and label colours, and how
 * loadPanelPicture accepts or refuses picture files. The helpers build small GIF, BMP and JPEG
 * files, some with headers that claim a chosen size, and write them to a temporary folder kept for
 * the whole run. The board tests switch a Form1 and then compare its picture, its label colours
 * and in most cases the messages recorded. The loader tests compare the size loaded or the error
 * number. initTestCase has to come first: it redirects the settings and writes the two pictures
 * that later tests read.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "board/panel_picture_file.h"
#include "board/widgets/backlight_switch.h"
#include "board/widgets/form1.h"
#include "board/widgets/mdl_k47_000.h"
#include "platform/color_value.h"
#include "platform/runtime_error.h"
#include "tests/support/recording_message_host.h"

namespace {

// The smallest GIF: 1 × 1 pixel, one colour.
constexpr unsigned char kOnePixelGif[] = {
    'G',  'I',  'F',  '8',  '9',  'a',   // signature and version
    0x01, 0x00, 0x01, 0x00,              // logical screen 1 × 1
    0x80, 0x00, 0x00,                    // global colour table of 2, background 0, aspect 0
    0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,  // colours black and white
    0x2C, 0x00, 0x00, 0x00, 0x00,        // image descriptor at 0, 0
    0x01, 0x00, 0x01, 0x00, 0x00,        // 1 × 1, no local table
    0x02, 0x02, 0x44, 0x01, 0x00,        // LZW minimum code size 2, one sub-block, terminator
    0x3B,                                // trailer
};

// A bitmap header that claims 100000 × 100000 pixels and carries no pixels.
constexpr unsigned char kHugeBitmapHeader[] = {
    'B',  'M',               //
    0x36, 0x00, 0x00, 0x00,  // file size (a lie)
    0x00, 0x00, 0x00, 0x00,  // reserved
    0x36, 0x00, 0x00, 0x00,  // pixel data offset
    0x28, 0x00, 0x00, 0x00,  // info header size 40
    0xA0, 0x86, 0x01, 0x00,  // width 100000
    0xA0, 0x86, 0x01, 0x00,  // height 100000
    0x01, 0x00,              // planes
    0x18, 0x00,              // 24 bits a pixel
    0x00, 0x00, 0x00, 0x00,  // no compression
    0x00, 0x00, 0x00, 0x00,  // image size
    0x13, 0x0B, 0x00, 0x00,  // 2835 pixels a metre
    0x13, 0x0B, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00,  // colours used
    0x00, 0x00, 0x00, 0x00,  // important colours
};

// The colour tells where a pixel came from, so a shifted or scaled picture shows. Red and green
// repeat every 256 pixels and blue sets the 256-wide bands apart: (620, 270) gives red 108, green
// 14, blue 130. Blue stays in range only for x below 1280; rows 256 apart look the same.
QColor patternAt(int x, int y) { return QColor(x % 256, y % 256, (x / 256) * 60 + 10); }

QImage patternPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixelColor(x, y, patternAt(x, y));
        }
    }
    return picture;
}

// Returns the full path. The file is closed when the function ends, so its bytes are on disk
// before a caller opens it. Writing the same name again replaces the old content.
QString writeBytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

template <size_t N>
QByteArray bytesOf(const unsigned char (&data)[N]) {
    // The length is passed because the data holds zero bytes; without it the copy would end at the
    // first one.
    return QByteArray(reinterpret_cast<const char*>(data), N);
}

// One frame of a GIF: where it stands and its size.
struct GifFrame {
    quint16 left, top, width, height;
};

// A GIF with the given logical screen and frames, each frame carrying the one-pixel picture's
// data (a larger frame just ends early).
QByteArray gifBytes(quint16 screenWidth, quint16 screenHeight,
                    std::initializer_list<GifFrame> frames) {
    // GIF stores its 16-bit numbers low byte first: 4096 becomes 0x00, 0x10.
    auto word = [](QByteArray& bytes, quint16 value) {
        bytes.append(char(value & 0xFF)).append(char(value >> 8));
    };
    QByteArray bytes("GIF89a");
    word(bytes, screenWidth);
    word(bytes, screenHeight);
    // The literals here hold zero bytes, so each append gives its length; otherwise it would stop
    // at the first zero.
    bytes.append("\x80\x00\x00", 3);              // colour table of 2, background, aspect
    bytes.append("\x00\x00\x00\xFF\xFF\xFF", 6);  // black and white
    for (const GifFrame& f : frames) {
        bytes.append("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);  // graphic control: 0.1 s
        bytes.append('\x2C');
        word(bytes, f.left);
        word(bytes, f.top);
        word(bytes, f.width);
        word(bytes, f.height);
        bytes.append('\x00');                     // no local colour table
        bytes.append("\x02\x02\x44\x01\x00", 5);  // LZW code size 2, one sub-block
    }
    return bytes.append('\x3B');
}

// A real one-bit bitmap, small as a file whatever its size as a picture.
QByteArray monoBitmap(int width, int height) {
    // One bit a pixel keeps even 2048 × 2048 at about 512 KiB, so the rows at the limits can carry
    // real pixel data and be decoded in full.
    QImage picture(width, height, QImage::Format_Mono);
    picture.fill(1);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return buffer.data();
}

// A JPEG's frame header (baseline 0xC0 or progressive 0xC2) made to claim another size; the
// data after it stays that of the real, smaller picture.
QByteArray claimingSize(QByteArray jpeg, char frameMarker, quint16 width, quint16 height) {
    const qsizetype at = jpeg.indexOf(QByteArray("\xFF", 1) + frameMarker);
    // An empty result marks a JPEG without this marker. The test checks for it, since an empty
    // file would be refused as well and pass for the wrong reason.
    if (at < 0) {
        return {};
    }
    // After the two marker bytes come the segment length (2 bytes) and the sample precision (1
    // byte), so the height is at 5 and the width at 7, both high byte first.
    qToBigEndian(height, jpeg.data() + at + 5);
    qToBigEndian(width, jpeg.data() + at + 7);
    return jpeg;
}

QByteArray jpegBytes(const QImage& picture, bool progressive) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Has to be set before write(), which produces the whole file in one go.
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return buffer.data();
}

uint32_t labelColor(const Form1& board, int k) {
    const QColor c = board.lblSeiriNum[k]->palette().color(QPalette::WindowText);
    // Packed with red in the lowest byte, the order the options use: 0x123456 is red 0x56, green
    // 0x34, blue 0x12.
    return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

void expectAllLabels(const Form1& board, uint32_t color) {
    // The labels looked at are numbered from 1; index 0 is left out.
    for (int k = 1; k <= 40; ++k) {
        // On a mismatch QCOMPARE returns from this helper only; the calling test is marked as
        // failed but goes on.
        QCOMPARE(labelColor(board, k), color);
    }
}

// Gives the number of the RuntimeError the loader throws, or 0 when the picture loads. Any other
// exception passes through and fails the test.
int errorOf(const QString& path) {
    try {
        loadPanelPicture(path);
    } catch (const RuntimeError& error) {
        return error.number();
    }
    return 0;
}

}  // namespace

// Qt Test calls the private slots in the order they are declared, on one object, so the members
// set in initTestCase last for all the tests. The slot ending in _data only supplies the rows for
// the slot of the same name.
class BacklightSwitchTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void builtinPicturesAndColoursPerState();
    void missingUserFileKeepsThePictureAndColours();
    void emptyPathCountsAsMissing();
    void fileThatIsNotAPictureShows481();
    void userPicturesShowAtOwnSizeFromTheTopLeft();
    void loaderReadsTheThreeFormatsAndRefusesTheRest();
    void loaderRefusesPicturesPastTheLimitsBeforeDecoding_data();
    void loaderRefusesPicturesPastTheLimitsBeforeDecoding();
    void progressiveJpegAtThePixelLimitLoads();
    void otherIndexColoursBlack();

  private:
    // The folder and its files are removed when the test object goes.
    QTemporaryDir dir_;
    // 800 × 600, larger than the board's window, and stored without loss, so its pixels can be
    // compared exactly.
    QString bigBmp_;
    // 320 × 200, smaller than the window, which leaves a margin to look at.
    QString smallJpeg_;
};

void BacklightSwitchTest::initTestCase() {
    // A new board reads the user's view.ini: here Qt's test location instead.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    bigBmp_ = dir_.filePath("big.bmp");
    QVERIFY(patternPicture(800, 600).save(bigBmp_, "BMP"));
    smallJpeg_ = dir_.filePath("small.jpg");
    QVERIFY(patternPicture(320, 200).save(smallJpeg_, "JPEG"));
}

void BacklightSwitchTest::builtinPicturesAndColoursPerState() {
    Form1 board;
    PanelInfo modelOptions;
    mdlK47_000::ModelDefaultSet(board, modelOptions);
    RecordingMessageHost messages;
    const PanelInfo automatic;
    // Emptied first, so the comparison below can pass only if the switch itself sets the picture.
    board.setPicture(QImage());
    Option4_Click(board, 1, automatic, messages);
    QCOMPARE(board.Picture(), board.imgRes[1]);
    expectAllLabels(board, 0x00C000);
    // The entry is replaced after the defaults were set, so this also shows that imgRes is read at
    // the moment of the switch.
    board.imgRes[0] = patternPicture(10, 10);
    Option4_Click(board, 0, automatic, messages);
    QCOMPARE(board.Picture(), board.imgRes[0]);
    expectAllLabels(board, 0x008000);
    Option4_Click(board, 2, automatic, messages);
    QCOMPARE(board.Picture(), board.imgRes[2]);
    QVERIFY(messages.shown.isEmpty());
}

void BacklightSwitchTest::missingUserFileKeepsThePictureAndColours() {
    Form1 board;
    PanelInfo modelOptions;
    mdlK47_000::ModelDefaultSet(board, modelOptions);
    RecordingMessageHost messages;
    PanelInfo options;
    options.PanelEach = true;
    // PanelEach and the state's own user flag together make the switch turn to the user's file
    // instead of imgRes.
    options.PanelOn2User = true;
    options.PanelOn2File = dir_.filePath("gone.bmp");
    options.SeiriNumColorOn2 = 0x123456;
    const QImage before = board.Picture();
    Option4_Click(board, 2, options, messages);
    QCOMPARE(board.Picture(), before);
    // The colour changes even though the picture could not: the two are set independently.
    expectAllLabels(board, 0x123456);
    QVERIFY(messages.shown.isEmpty());
}

void BacklightSwitchTest::emptyPathCountsAsMissing() {
    Form1 board;
    PanelInfo modelOptions;
    mdlK47_000::ModelDefaultSet(board, modelOptions);
    RecordingMessageHost messages;
    PanelInfo options;
    options.PanelEach = true;
    // The flag is on but no file is named; that is handled like a file that is gone, with no
    // message.
    options.PanelOffUser = true;
    const QImage before = board.Picture();
    Option4_Click(board, 0, options, messages);
    QCOMPARE(board.Picture(), before);
    QVERIFY(messages.shown.isEmpty());
    expectAllLabels(board, 0x008000);
}

void BacklightSwitchTest::fileThatIsNotAPictureShows481() {
    Form1 board;
    PanelInfo modelOptions;
    mdlK47_000::ModelDefaultSet(board, modelOptions);
    RecordingMessageHost messages;
    PanelInfo options;
    options.PanelEach = true;
    options.PanelOffUser = true;
    // The file exists, so this is not the silent missing case; its content fails, whatever its
    // name promises.
    options.PanelOffFile = writeBytes(dir_, "notes.bmp", "these are not pixels");
    const QImage before = board.Picture();
    Option4_Click(board, 0, options, messages);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].title, QStringLiteral("エラー"));
    QCOMPARE(messages.shown[0].icon, MessageIcon::Error);
    // The text names the error number, the backlight state and the file, with the path in the
    // system's own separators.
    QCOMPARE(messages.shown[0].text,
             QStringLiteral("エラーです。\r\n\r\nエラーコード：481"
                            "　指定した画像の内容が不正です。この部分では扱えません。"
                            "\r\n\r\nバックライト：OFF\r\nファイル：") +
                 QDir::toNativeSeparators(options.PanelOffFile));
    QCOMPARE(board.Picture(), before);
    // The failure does not end the switch early: the labels still take the colour of the off
    // state.
    expectAllLabels(board, 0x008000);
}

void BacklightSwitchTest::userPicturesShowAtOwnSizeFromTheTopLeft() {
    Form1 board;
    RecordingMessageHost messages;
    PanelInfo options;
    options.PanelEach = true;
    options.PanelOn1User = true;
    options.PanelOn1File = bigBmp_;
    Option4_Click(board, 1, options, messages);
    QCOMPARE(board.Picture().size(), QSize(800, 600));
    // grab() draws the widget into a pixmap without showing it, so the checks see what the board
    // paints, not just the picture it holds.
    QImage shot = board.grab().toImage();
    // Not scaled: the window's corner pixels are the picture's own.
    QCOMPARE(shot.pixelColor(620, 270), patternAt(620, 270));
    QCOMPARE(shot.pixelColor(630, 283), patternAt(630, 283));
    QCOMPARE(shot.pixelColor(2, 2), patternAt(2, 2));

    options.PanelOn1File = smallJpeg_;
    // State 1 is chosen again with another file, so the picture must be read anew even though the
    // state has not changed.
    Option4_Click(board, 1, options, messages);
    QCOMPARE(board.Picture().size(), QSize(320, 200));
    shot = board.grab().toImage();
    // The margin beyond a small picture is the button-face grey.
    QCOMPARE(shot.pixelColor(620, 270), QColor(0xF0, 0xF0, 0xF0));
    // This point is within the picture's width but below its 200 rows; the one before is outside
    // both ways.
    QCOMPARE(shot.pixelColor(20, 250), QColor(0xF0, 0xF0, 0xF0));
    QVERIFY(messages.shown.isEmpty());
}

void BacklightSwitchTest::loaderReadsTheThreeFormatsAndRefusesTheRest() {
    QCOMPARE(loadPanelPicture(writeBytes(dir_, "dot.gif", bytesOf(kOnePixelGif))).size(),
             QSize(1, 1));
    QCOMPARE(loadPanelPicture(smallJpeg_).size(), QSize(320, 200));
    // Named by content, not by extension.
    QFile::copy(bigBmp_, dir_.filePath("big.jpg"));
    QCOMPARE(loadPanelPicture(dir_.filePath("big.jpg")).size(), QSize(800, 600));

    // Qt itself can read PNG, so this refusal comes from the loader's own choice of formats.
    QVERIFY(patternPicture(4, 4).save(dir_.filePath("other.png"), "PNG"));
    QCOMPARE(errorOf(dir_.filePath("other.png")), err::InvalidPicture);
    QCOMPARE(errorOf(writeBytes(dir_, "huge.bmp", bytesOf(kHugeBitmapHeader))),
             err::InvalidPicture);
    // An empty file exists and counts as a bad picture, while an absent one gives FileNotFound.
    // The switch depends on the difference: it shows a message for the first and stays silent for
    // the second.
    QCOMPARE(errorOf(writeBytes(dir_, "empty.gif", QByteArray())), err::InvalidPicture);
    QCOMPARE(errorOf(dir_.filePath("nothing.bmp")), err::FileNotFound);
    QByteArray truncated = bytesOf(kOnePixelGif);
    // Twenty bytes keep the header, the colour table and the first byte of the image descriptor,
    // so the file starts as a valid GIF but has no frame.
    truncated.truncate(20);
    QCOMPARE(errorOf(writeBytes(dir_, "cut.gif", truncated)), err::InvalidPicture);
}

void BacklightSwitchTest::loaderRefusesPicturesPastTheLimitsBeforeDecoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("loaded");  // invalid: refused with 481
    // A default QSize is -1 × -1 and so not valid, which marks the rows that must be refused.
    const QSize refused;
    const QImage small = patternPicture(16, 16);
    // The rows below sit right at these limits. If a limit changes, the build stops here until the
    // rows are adapted.
    static_assert(kMaxPanelPictureSide == 4096 && kMaxPanelPicturePixels == 2048 * 2048);

    // The limits themselves are allowed, and the size reported is that of the logical screen, not
    // of the 1 × 1 frame.
    QTest::newRow("gif screen at the side limit")
        << gifBytes(4096, 1, {{0, 0, 1, 1}}) << QSize(4096, 1);
    QTest::newRow("gif screen wider than its frame")
        << gifBytes(16641, 1, {{0, 0, 1, 1}}) << refused;
    // Both sides are within 4096, but 2048 × 2049 is 4196352 pixels, 2048 more than allowed, so
    // the area is checked apart from the sides.
    QTest::newRow("gif screen over the pixel limit")
        << gifBytes(2048, 2049, {{0, 0, 1, 1}}) << refused;
    // The first frame is harmless; the refusal shows that the frames after it are checked too.
    QTest::newRow("gif second frame too wide")
        << gifBytes(1, 1, {{0, 0, 1, 1}, {0, 0, 4097, 1}}) << refused;
    QTest::newRow("gif second frame over the pixel limit")
        << gifBytes(1, 1, {{0, 0, 1, 1}, {0, 0, 2049, 2048}}) << refused;
    // Position counts along with size: left 4096 plus width 1 reaches 4097.
    QTest::newRow("gif frame placed past the side limit")
        << gifBytes(1, 1, {{0, 0, 1, 1}, {4096, 0, 1, 1}}) << refused;
    // A frame may be larger than the screen as long as it keeps to the limits; the result still
    // has the screen's 2 × 2.
    QTest::newRow("gif frames within the limits")
        << gifBytes(2, 2, {{0, 0, 1, 1}, {1, 1, 1, 1}, {0, 0, 2048, 2048}}) << QSize(2, 2);

    QTest::newRow("bitmap at the side limit") << monoBitmap(4096, 1) << QSize(4096, 1);
    QTest::newRow("bitmap over the side limit") << monoBitmap(4097, 1) << refused;
    QTest::newRow("bitmap at the pixel limit") << monoBitmap(2048, 2048) << QSize(2048, 2048);
    QTest::newRow("bitmap over the pixel limit") << monoBitmap(2048, 2049) << refused;

    const QByteArray progressive = jpegBytes(small, true);
    QTest::newRow("progressive jpeg 8192 square")
        << claimingSize(progressive, '\xC2', 8192, 8192) << refused;
    QTest::newRow("progressive jpeg over the pixel limit")
        << claimingSize(progressive, '\xC2', 2049, 2048) << refused;
    // The other tall claims break the pixel limit; this one has only 4097 pixels, so the height
    // alone must cause the refusal.
    QTest::newRow("baseline jpeg over the side limit")
        << claimingSize(jpegBytes(small, false), '\xC0', 1, 4097) << refused;
    // The same bytes without a false claim load, so the refusals of the patched copies come from
    // the size they state.
    QTest::newRow("small progressive jpeg") << progressive << QSize(16, 16);
}

// Each refusal comes from the header alone: were any of these decoded, the files would be
// read as the huge pictures they claim to be.
void BacklightSwitchTest::loaderRefusesPicturesPastTheLimitsBeforeDecoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, loaded);
    QVERIFY(!bytes.isEmpty());
    // Read before the load, so that a limit changed and not restored shows at the end, for loaded
    // and refused pictures alike.
    const int limitBefore = QImageReader::allocationLimit();
    // The name has no extension, so the format can come only from the content. Each row overwrites
    // the file of the one before.
    const QString path = writeBytes(dir_, QStringLiteral("picture"), bytes);
    if (loaded.isValid()) {
        QCOMPARE(loadPanelPicture(path).size(), loaded);
    } else {
        QCOMPARE(errorOf(path), err::InvalidPicture);
    }
    // The decoder's limit is the process's; the loader puts it back.
    QCOMPARE(QImageReader::allocationLimit(), limitBefore);
}

void BacklightSwitchTest::progressiveJpegAtThePixelLimitLoads() {
    QImage picture(2048, 2048, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    const QByteArray bytes = jpegBytes(picture, true);
    // Makes sure the encoder really wrote a progressive frame; otherwise a baseline file would
    // pass without testing what is meant.
    QVERIFY(bytes.contains(QByteArray("\xFF\xC2", 2)));
    const QImage read = loadPanelPicture(writeBytes(dir_, QStringLiteral("square.jpg"), bytes));
    QCOMPARE(read.size(), QSize(2048, 2048));
    // The last pixel of the last row shows that the picture was decoded to its end. JPEG is lossy,
    // so green may be off by up to 7.
    const QColor corner = read.pixelColor(2047, 2047);
    QVERIFY2(qAbs(corner.green() - 200) < 8, qPrintable(corner.name()));
}

void BacklightSwitchTest::otherIndexColoursBlack() {
    Form1 board;
    PanelInfo modelOptions;
    mdlK47_000::ModelDefaultSet(board, modelOptions);
    RecordingMessageHost messages;
    const QImage before = board.Picture();
    // The states are 0 to 2. Any other choice is no error here: the picture stays and the labels
    // turn black.
    Option4_Click(board, 3, PanelInfo(), messages);
    QCOMPARE(board.Picture(), before);
    expectAllLabels(board, 0x000000);
}

// Supplies main() with the application object that widgets such as Form1 need. The .moc include
// below is needed because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(BacklightSwitchTest)
#include "backlight_switch_test.moc"
