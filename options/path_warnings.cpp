/*
 * Tests a path as it stands on disk and returns the reason of the first test that fails, or the
 * empty text. The tests on the path itself come before those on the content, so a file of the
 * wrong kind is reported as such before it is opened. A sound is judged by its name and first
 * twelve bytes alone, while a picture is really loaded and a thrown error number is turned into
 * words.
 */
#include "options/path_warnings.h"

#include <new>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "board/panel_picture_file.h"
#include "platform/plain_file.h"
#include "platform/runtime_error.h"
#include "sound/sound_device.h"

namespace {

// The first bytes of the three kinds the sound picker offers, as the decoder recognises them.
bool isWave(const QByteArray& head) {
    // Bytes 4 to 7 hold the chunk size, which differs from file to file, so they are passed over.
    // The length test makes sure that bytes 8 to 11 were read.
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

bool isMidi(const QByteArray& head) { return head.startsWith("MThd"); }

// An ID3v2 tag, or the first MPEG audio frame: eleven set sync bits, then a version, a layer,
// a bit rate and a sample rate that are not the reserved values.
bool isMpegAudio(const QByteArray& head) {
    if (head.startsWith("ID3")) {
        return true;
    }
    if (head.size() < 3) {
        return false;
    }
    // Made unsigned first, since 0xFF would compare as -1 where char is signed. FF FB 90 passes:
    // FB has the sync bits, version bits 11 and layer bits 01; 90 has bit rate index 9 and sample
    // rate index 0.
    const auto b1 = static_cast<quint8>(head[1]), b2 = static_cast<quint8>(head[2]);
    return static_cast<quint8>(head[0]) == 0xFF && (b1 & 0xE0) == 0xE0 && (b1 & 0x18) != 0x08 &&
           (b1 & 0x06) != 0 && (b2 & 0xF0) != 0xF0 && (b2 & 0x0C) != 0x0C;
}

QString pictureReason(int number) {
    switch (number) {
        case err::FileNotFound:
            return QStringLiteral("ファイルがありません");
        case err::PathFileAccess:
        case err::PermissionDenied:
            return QStringLiteral("ファイルを開けません");
        case err::DeviceIo:
            return QStringLiteral("読み込みの途中で失敗しました");
        case err::InvalidPicture:
            return QStringLiteral("BMP・GIF・JPEG の画像でないか、大きすぎます");
        case err::OutOfMemory:
            return QStringLiteral("メモリーが足りません");
        default:
            break;
    }
    return QStringLiteral("エラー %1").arg(number);
}

}  // namespace

QString folderWarning(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        return QStringLiteral("フォルダーがありません");
    }
    if (!info.isDir()) {
        return QStringLiteral("フォルダーではありません");
    }
    return {};
}

QString soundFileWarning(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    const QString prefix = QStringLiteral("音声ファイルとして開けません：");
    if (const QString reason = notAPlainFile(QFileInfo(path)); !reason.isEmpty()) {
        return prefix + reason;
    }
    if (soundDeviceFor(path) == SoundDevice::None) {
        return prefix + QStringLiteral("名前が .wav、.mp3、.mid のどれでも終わっていません");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return prefix + QStringLiteral("ファイルを開けません");
    }
    // Twelve bytes are what the longest test, isWave, needs; a shorter file gives a shorter array,
    // which the tests allow for.
    const QByteArray head = file.read(12);
    if (head.isEmpty()) {
        return prefix + QStringLiteral("中身が空です");
    }
    if (!isWave(head) && !isMidi(head) && !isMpegAudio(head)) {
        return prefix + QStringLiteral("中身が WAV・MP3・MIDI のどれでもありません");
    }
    return {};
}

QString panelPictureWarning(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    const QString prefix = QStringLiteral("画像を読み込めません：");
    const QFileInfo info(path);
    if (const QString reason = notAPlainFile(info); !reason.isEmpty()) {
        return prefix + reason;
    }
    // The board passes over a hidden file as if it were not there.
    if (info.isHidden()) {
        return prefix + QStringLiteral("隠しファイルは使えません");
    }
    // The loaded picture is dropped: only whether loading throws matters here.
    try {
        loadPanelPicture(path);
    } catch (const RuntimeError& error) {
        return prefix + pictureReason(error.number());
    } catch (const std::bad_alloc&) {
        return prefix + pictureReason(err::OutOfMemory);
    }
    return {};
}
