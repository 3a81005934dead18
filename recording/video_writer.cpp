/*
 * Carries pictures from the capturing thread into a file of fixed frame rate. addFrame puts them
 * in a bounded queue under the mutex; the writer thread swaps the queue out, drains the sound,
 * then places each picture by its time. A failed write or low disk space sets the stop flag and
 * ends the loop, yet the file is still finished on that thread. finish raises the finishing flag
 * and joins the thread before it reads the thread's counters, which need no lock from then on.
 */
#include "recording/video_writer.h"

#include <chrono>
#include <cmath>
#include <vector>

#include <QFileInfo>
#include <QStorageInfo>

namespace {

// The writer wakes this often to take the sound while no picture comes.
constexpr auto kAudioWake = std::chrono::milliseconds(20);
constexpr int kAudioChunkFrames = 4096;

}  // namespace

std::unique_ptr<VideoWriter> VideoWriter::start(const Options& options, AudioSource audio,
                                                QString& error) {
    std::unique_ptr<MediaFile> file = MediaFile::create(options.file, error);
    if (!file) return nullptr;
    std::unique_ptr<VideoWriter> writer(
        new VideoWriter(std::move(file), options, std::move(audio)));
    writer->thread_ = std::thread([w = writer.get()] { w->run(); });
    return writer;
}

// The check interval is also the divisor in write, so it is held at 1 or more: 30 fps gives 15
// frames, while 1 / 2 would give 0.
VideoWriter::VideoWriter(std::unique_ptr<MediaFile> file, const Options& options, AudioSource audio)
    : file_(std::move(file)),
      options_(options),
      audio_(std::move(audio)),
      // Twice a second of video.
      spaceCheckFrames_(std::max(1, options.file.fps / 2)) {}

VideoWriter::~VideoWriter() { finish(); }

void VideoWriter::addFrame(QImage image, int64_t timeUs) {
    {
        std::lock_guard lock(mutex_);
        if (finishing_ || stopped_.load()) return;
        if (queue_.size() >= options_.queuedPictures) {
            ++dropped_;
            return;
        }
        queue_.push_back({std::move(image), timeUs});
    }
    wake_.notify_one();
}

VideoWriter::Summary VideoWriter::finish() {
    if (finished_) return summary_;
    finished_ = true;
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    wake_.notify_one();
    thread_.join();

    summary_.frames = nextIndex_;
    summary_.size = file_->videoSize();
    summary_.audio = file_->hasAudio();
    summary_.droppedFrames = dropped_;
    summary_.repeatedFrames = repeated_;
    const int fps = options_.file.fps;
    int64_t durationMs = nextIndex_ * 1000 / fps;
    if (file_->hasAudio() && options_.file.sampleRate > 0) {
        durationMs = std::max(durationMs, audioFrames_ * 1000 / options_.file.sampleRate);
    }
    summary_.durationMs = durationMs;
    summary_.error = error_;
    return summary_;
}

void VideoWriter::run() {
    bool going = true;
    while (going) {
        std::deque<Picture> pictures;
        {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, kAudioWake, [this] { return !queue_.empty() || finishing_; });
            pictures.swap(queue_);
            // Read under the same lock as the swap: once finishing_ is set addFrame queues nothing
            // more, so this last swap holds every picture still waiting.
            going = !finishing_;
        }
        // The sound first, so that a slow picture never leaves the sound's source to fill up.
        if (!drainAudio()) break;
        for (const Picture& picture : pictures) {
            if (!place(picture)) {
                going = false;
                break;
            }
        }
    }
    // Picks up the sound that came in while the last pictures were encoded.
    if (!stopped_.load()) drainAudio();
    const QString finished = file_->finish();
    // A failure during the recording keeps its reason over one from finishing the file.
    if (error_.isEmpty()) error_ = finished;
}

bool VideoWriter::place(const Picture& picture) {
    // At 30 fps a picture at 100000 us belongs to frame 3. If nextIndex_ is 1, the last picture
    // first fills frames 1 and 2, and repeated_ grows by 2.
    const int64_t index = std::llround(double(picture.timeUs) * options_.file.fps / 1'000'000.0);
    if (index < nextIndex_) {
        // Two pictures for one frame: the later is not shown.
        std::lock_guard lock(mutex_);
        // Unlike the thread's other counters, dropped_ is also raised by addFrame, hence the lock.
        ++dropped_;
        return true;
    }
    while (nextIndex_ < index && !last_.isNull()) {
        if (!write(last_)) return false;
        ++repeated_;
    }
    // The first picture stands for the time before it too.
    while (nextIndex_ < index) {
        if (!write(picture.image)) return false;
        ++repeated_;
    }
    last_ = picture.image;
    return write(picture.image);
}

bool VideoWriter::write(const QImage& image) {
    const QString error = file_->writeFrame(image, nextIndex_);
    if (!error.isEmpty()) {
        fail(error);
        return false;
    }
    ++nextIndex_;
    // nextIndex_ has already moved on, so the index just written is one less: at 30 fps the space
    // is checked after frames 0, 15, 30 and so on.
    if ((nextIndex_ - 1) % spaceCheckFrames_ == 0 && !keepsFreeSpace()) return false;
    return true;
}

bool VideoWriter::drainAudio() {
    if (!file_->hasAudio() || !audio_) return true;
    // The source counts frames, the buffer samples: 4096 stereo frames need 8192 values.
    std::vector<int16_t> chunk(size_t(kAudioChunkFrames) * options_.file.channels);
    while (true) {
        const int frames = audio_(chunk.data(), kAudioChunkFrames);
        if (frames <= 0) return true;
        const QString error = file_->writeAudio(chunk.data(), frames);
        if (!error.isEmpty()) {
            fail(error);
            return false;
        }
        audioFrames_ += frames;
        // A chunk that is not full means the source has run empty for now.
        if (frames < kAudioChunkFrames) return true;
    }
}

bool VideoWriter::keepsFreeSpace() {
    const QStorageInfo storage(QFileInfo(options_.file.path).absolutePath());
    if (!storage.isValid() || storage.bytesAvailable() >= options_.minFreeBytes) return true;
    fail(QStringLiteral("保存先の空きが %1 MB を切ったので録画を止めました。"
                        "それまでの録画はファイルに残っています")
             .arg(options_.minFreeBytes >> 20));
    return false;
}

void VideoWriter::fail(const QString& error) {
    error_ = error;
    stopped_.store(true);
}
