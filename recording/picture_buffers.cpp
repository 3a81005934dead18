#include "recording/picture_buffers.h"

#include <atomic>

QImage& PictureBuffers::take(QSize size, QImage::Format format) {
    for (QImage& image : images_) {
        if (image.isDetached() && image.size() == size && image.format() == format) {
            // The last holder let go of it on another thread: its reading of the pixels comes
            // before the drawing over them.
            std::atomic_thread_fence(std::memory_order_acquire);
            return image;
        }
    }
    QImage& image = images_.emplace_back(size, format);
    image.fill(Qt::black);
    return image;
}
