#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QImage>
#include <QSize>
#include <QString>

#include "recording/media_file.h"

// Writes a recording on a thread of its own, so that the one who takes the pictures only
// hands them over. Pictures wait in a short queue: when they come faster than they are
// encoded, the newest is dropped, and a gap in their times is filled by repeating the last
// one, so the file keeps its fixed frame rate; both are counted. The sound is never dropped:
// the writer takes all of it from its source whenever it wakes.
class VideoWriter {
  public:
    // Fills out with up to maxFrames interleaved frames of the sound recorded so far and
    // returns how many; called on the writer's thread.
    using AudioSource = std::function<int(int16_t* out, int maxFrames)>;

    struct Options {
        MediaFile::Spec file;
        // The recording stops, and its file is finished, when its folder has less free space
        // than this, so that the disk never fills.
        int64_t minFreeBytes = int64_t(64) << 20;
        // Pictures waiting for the encoder beyond these are dropped. A third of a second at
        // 30 frames a second rides out a slow frame in little memory at four times the
        // board's size.
        size_t queuedPictures = 10;
    };

    struct Summary {
        int64_t frames = 0;  // in the file, repeated ones included
        int64_t durationMs = 0;
        QSize size;
        bool audio = false;
        int64_t droppedFrames = 0;
        int64_t repeatedFrames = 0;
        // Why the recording ended before it was asked to, or why the file is not complete.
        QString error;
    };

    // Makes the file and starts the writer's thread; none, with the reason, when the file
    // cannot be made. The source is only read when the file has a sound stream.
    static std::unique_ptr<VideoWriter> start(const Options& options, AudioSource audio,
                                              QString& error);
    // Finishes the file if finish was not called.
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // The picture must have the frame size; timeUs counts from the start of the recording.
    // Never waits for the encoder.
    void addFrame(QImage image, int64_t timeUs);
    // Whether the writer has stopped by itself (full disk, failed write): Summary::error says
    // why once finish is called.
    bool hasStopped() const { return stopped_.load(); }
    // Takes the last of the sound, finishes the file and ends the thread; later calls return
    // the same summary.
    Summary finish();

  private:
    struct Picture {
        QImage image;
        int64_t timeUs = 0;
    };

    VideoWriter(std::unique_ptr<MediaFile> file, const Options& options, AudioSource audio);
    void run();
    bool place(const Picture& picture);
    bool write(const QImage& image);
    bool drainAudio();
    bool keepsFreeSpace();
    void fail(const QString& error);

    std::unique_ptr<MediaFile> file_;
    const Options options_;
    const AudioSource audio_;
    const int spaceCheckFrames_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Picture> queue_;
    bool finishing_ = false;
    int64_t dropped_ = 0;
    std::atomic<bool> stopped_{false};

    // The writer thread's own, read by finish once the thread has ended.
    QImage last_;
    int64_t nextIndex_ = 0;
    int64_t repeated_ = 0;
    int64_t audioFrames_ = 0;
    QString error_;

    std::thread thread_;
    bool finished_ = false;
    Summary summary_;
};
