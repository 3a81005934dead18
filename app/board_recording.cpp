/*
 * Records the board to a video file and keeps the board's recording mark in step with the
 * recorder. The board's menu signals lead to choose() and stop(); choose() only settles a path,
 * and start() takes the format from its extension. A recording ends through stop(), which reports
 * the result, through finish(), which says nothing, or through stoppedByItself() when the recorder
 * gives up.
 */
#include "app/board_recording.h"

#include <algorithm>

#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include "board/widgets/form1.h"
#include "platform/platform_ports.h"
#include "recording/video_format.h"
#include "recording/widgets/board_recorder.h"

namespace {

const QString kTitle = QStringLiteral("録画");

// The kinds in the order offered, the first the one for sharing, with the extension a name
// typed without one takes.
struct Offered {
    const char* filter;
    const char* extension;
};
// choose() uses a filter's position in its list as the index here, so both must keep the same
// order.
constexpr Offered kOffered[] = {
    {"MP4 動画 (*.mp4)", ".mp4"},
    {"WebM 動画 (*.webm)", ".webm"},
    {"アニメーション PNG (*.apng *.png)", ".apng"},
    {"GIF (*.gif)", ".gif"},
};

}  // namespace

// The recorder is the context of each connection, so the lambdas holding this are disconnected
// when it goes.
BoardRecording::BoardRecording(Parts parts)
    : p_(parts), recorder_(std::make_unique<BoardRecorder>(&p_.board, &p_.panel, p_.audio)) {
    QObject::connect(recorder_.get(), &BoardRecorder::stoppedByItself, recorder_.get(),
                     [this](const RecordingResult& result) { stoppedByItself(result); });
    QObject::connect(&p_.board, &Form1::recordingChosen, recorder_.get(), [this] { choose(); });
    QObject::connect(&p_.board, &Form1::recordingStopChosen, recorder_.get(), [this] { stop(); });
}

// The board must still exist here, since finish() clears its mark when a recording is running.
BoardRecording::~BoardRecording() { finish(); }

bool BoardRecording::recording() const { return recorder_->isRecording(); }

void BoardRecording::tell(const QString& text, bool warning) {
    p_.messages.show(text, kTitle, warning ? MessageIcon::Warning : MessageIcon::Information,
                     MessageButtons::Ok);
}

void BoardRecording::choose() {
    if (recording()) return;
    QStringList filters;
    for (const Offered& offered : kOffered) filters << QString::fromUtf8(offered.filter);
    QString chosen;
    QString path = QFileDialog::getSaveFileName(&p_.board, kTitle, QDir::homePath(),
                                                filters.join(QLatin1String(";;")), &chosen);
    if (path.isEmpty()) return;
    // A known extension wins over the chosen filter: "trip.gif" stays as typed, while "trip" with
    // the WebM filter becomes "trip.webm".
    if (!videoFormatOfPath(path)) {
        // indexOf gives -1 when the dialog reports no filter from the list; max turns that into 0,
        // the MP4 entry.
        const qsizetype index = std::max<qsizetype>(0, filters.indexOf(chosen));
        path += QString::fromUtf8(kOffered[index].extension);
    }
    start(path);
}

bool BoardRecording::start(const QString& path) {
    const std::optional<VideoFormat> format = videoFormatOfPath(path);
    if (!format) {
        tell(QStringLiteral("録画できるのは .mp4、.webm、.apng、.png、.gif のファイルです。\n%1")
                 .arg(QDir::toNativeSeparators(path)),
             true);
        return false;
    }
    QString error;
    if (!recorder_->start(path, *format, kDefaultVideoFps, false, &error)) {
        tell(QStringLiteral("録画を始められません。\n%1").arg(error), true);
        return false;
    }
    // Kept only once the recorder has started, so the later messages name the file really written.
    path_ = path;
    p_.board.setRecording(true);
    return true;
}

void BoardRecording::stop() {
    if (!recording()) return;
    const RecordingResult made = recorder_->stop();
    p_.board.setRecording(false);
    // The length is told in seconds with one decimal: 12340 ms reads 12.3.
    QString text = QStringLiteral("録画を保存しました。\n%1\n%2 秒、%3 × %4")
                       .arg(QDir::toNativeSeparators(path_))
                       .arg(double(made.durationMs) / 1000, 0, 'f', 1)
                       .arg(made.width)
                       .arg(made.height);
    // path_ has passed the format check in start(), so the format has a value here. GIF and the
    // like get no remark if they cannot carry sound.
    if (!made.audio && videoFormatHasAudio(*videoFormatOfPath(path_))) {
        text += QStringLiteral("\n音声は録音できませんでした。");
    }
    tell(text, false);
}

void BoardRecording::finish() {
    if (!recording()) return;
    recorder_->stop();
    p_.board.setRecording(false);
}

void BoardRecording::stoppedByItself(const RecordingResult& result) {
    p_.board.setRecording(false);
    tell(QStringLiteral("録画を止めました。そこまでの録画は保存してあります。\n%1\n%2")
             .arg(QDir::toNativeSeparators(path_), result.error),
         true);
}
