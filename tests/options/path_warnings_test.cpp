// The checks behind the warnings under the options dialog's path boxes, on small files made
// for each case.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "options/path_warnings.h"
#include "tests/board/qstring_printer.h"

namespace {

// The first bytes of each kind, as far as the check reads them.
constexpr char kWave[] =
    "RIFF\x24\x00\x00\x00"  // RIFF chunk and its size
    "WAVE"                  // form type
    "fmt ";                 // first sub-chunk
// The first eight bytes are the same as in kWave, so only a check that reads on to the form type
// at offset 8 can tell the two apart.
constexpr char kAvi[] =
    "RIFF\x24\x00\x00\x00"  // RIFF chunk and its size
    "AVI ";                 // another form type
constexpr char kMidi[] =
    "MThd\x00\x00\x00\x06"              // header chunk and its size
    "\x00\x01";                         // format 1
constexpr char kId3[] = "ID3\x04\x00";  // ID3v2.4 tag, no flags
// MPEG-1 layer III, 128 kbit/s, 44.1 kHz.
constexpr char kMpegFrame[] = "\xFF\xFB\x90\x64";
// The same frame with the reserved layer 00.
constexpr char kReservedLayer[] = "\xFF\xF9\x90\x64";
// MPEG-2.5 (allowed) with the reserved bit-rate index 1111.
constexpr char kBadBitRate[] = "\xFF\xE3\xF0\x64";

// The size is passed explicitly because the headers contain zero bytes. Built from the pointer
// alone, a QByteArray would stop at the first zero and keep only five bytes of kWave.
QByteArray bytes(const char* text, std::size_t size) { return QByteArray(text, qsizetype(size)); }
template <std::size_t N>
QByteArray bytes(const char (&text)[N]) {
    // N counts the terminating zero that the compiler adds to a literal, so kWave's array of 17
    // gives the 16 bytes that are written.
    return bytes(text, N - 1);
}

QByteArray bmp(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray out;
    QBuffer buffer(&out);
    // The buffer has to be open for writing before the save. It writes straight into out, which is
    // declared first and so outlives it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return out;
}

// A sound image in a format the board does not take, so a refusal comes from the format and not
// from damage.
QByteArray png() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

// GoogleTest builds a new fixture for each test, so each has its own folder, deleted with its
// contents when dir is destroyed.
class PathWarnings : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running with paths into a folder that was
    // never made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Returns the full path. The file is closed when the local QFile goes out of scope, so the
    // content is on disk before a check opens it.
    QString write(const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(content);
        return file.fileName();
    }
    QString folder(const QString& name) {
        EXPECT_TRUE(QDir(dir.path()).mkpath(name));
        return dir.filePath(name);
    }
    // Nothing ever writes to this pipe, and a plain open for reading waits for a writer. A check
    // must therefore find out what the path is before opening it, or the test hangs.
    QString pipe(const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }

    QTemporaryDir dir;
};

// An empty warning means that the path is accepted; what names the case when it fails.
struct Case {
    const char* what;
    QString path;
    QString warning;
};

TEST_F(PathWarnings, FoldersMustBeThereAndBeFolders) {
    // The files are made while the array is filled, before the first check runs, so each case
    // needs a name of its own in the shared folder.
    const Case cases[] = {
        {"nothing chosen", QString(), QString()},
        {"a folder", folder("fare"), QString()},
        {"a folder named with a slash at the end", folder("tape") + u'/', QString()},
        {"gone", dir.filePath("gone"), QStringLiteral("フォルダーがありません")},
        {"a file", write("fare.hy3", "x"), QStringLiteral("フォルダーではありません")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(folderWarning(c.path), c.warning);
    }
}

TEST_F(PathWarnings, SoundsNeedAPlayableNameAndAKnownStart) {
    const QString cannot = QStringLiteral("音声ファイルとして開けません：");
    const QString unknown = cannot + QStringLiteral("中身が WAV・MP3・MIDI のどれでもありません");
    // Each refused file has one thing wrong: i.wave holds good wave bytes, so only its name can be
    // at fault. The cut files, of four bytes and of one, need the length checked before later
    // bytes are read. For the reserved layer, the second byte is 0xF9, binary 11111001, whose
    // layer bits are 00, where 0xFB has 01.
    const Case cases[] = {
        {"nothing chosen", QString(), QString()},
        {"a wave", write("a.wav", bytes(kWave)), QString()},
        {"a wave, the ending in capitals", write("b.WAV", bytes(kWave)), QString()},
        {"a MIDI sequence", write("c.mid", bytes(kMidi)), QString()},
        {"an MP3 with a tag", write("d.mp3", bytes(kId3)), QString()},
        {"an MP3 starting with a frame", write("e.mp3", bytes(kMpegFrame)), QString()},
        // The decoder goes by the bytes, whatever the ending says.
        {"a wave named .mp3", write("f.mp3", bytes(kWave)), QString()},
        {"gone", dir.filePath("gone.wav"), cannot + QStringLiteral("ファイルがありません")},
        {"a folder", folder("g.wav"), cannot + QStringLiteral("フォルダーです")},
        {"a named pipe", pipe("h.wav"), cannot + QStringLiteral("普通のファイルではありません")},
        {"an ending the player does not play", write("i.wave", bytes(kWave)),
         cannot + QStringLiteral("名前が .wav、.mp3、.mid のどれでも終わっていません")},
        {"an empty file", write("j.wav", QByteArray()), cannot + QStringLiteral("中身が空です")},
        {"text", write("k.wav", "hello, bus"), unknown},
        {"another RIFF form", write("l.wav", bytes(kAvi)), unknown},
        {"RIFF cut short", write("m.wav", "RIFF"), unknown},
        {"a frame of the reserved layer", write("n.mp3", bytes(kReservedLayer)), unknown},
        {"a frame of the reserved bit rate", write("o.mp3", bytes(kBadBitRate)), unknown},
        {"one sync byte alone", write("p.mp3", "\xFF"), unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(soundFileWarning(c.path), c.warning);
    }
}

TEST_F(PathWarnings, PicturesAreReadAsTheBoardReadsThem) {
    const QString cannot = QStringLiteral("画像を読み込めません：");
    const QString notPicture =
        cannot + QStringLiteral("BMP・GIF・JPEG の画像でないか、大きすぎます");
    // The hidden file is a readable 8 × 8 bitmap, so only the leading dot can cause its refusal.
    // The cut bitmap keeps 20 bytes: the 14-byte file header and the start of the next header. A
    // bitmap 4097 pixels wide is well formed but gets the same text as an undecodable file, since
    // that text covers both.
    const Case cases[] = {
        {"nothing chosen", QString(), QString()},
        {"a bitmap", write("off.bmp", bmp({631, 284})), QString()},
        {"gone", dir.filePath("gone.bmp"), cannot + QStringLiteral("ファイルがありません")},
        {"a folder", folder("on1.bmp"), cannot + QStringLiteral("フォルダーです")},
        {"a named pipe", pipe("on2.bmp"), cannot + QStringLiteral("普通のファイルではありません")},
        {"a hidden file", write(".hidden.bmp", bmp({8, 8})),
         cannot + QStringLiteral("隠しファイルは使えません")},
        {"a PNG", write("png.bmp", png()), notPicture},
        {"a bitmap header and nothing else", write("cut.bmp", bmp({8, 8}).left(20)), notPicture},
        {"a bitmap too wide", write("wide.bmp", bmp({4097, 1})), notPicture},
        {"text", write("text.jpg", "not a picture"), notPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(panelPictureWarning(c.path), c.warning);
    }
}

}  // namespace
