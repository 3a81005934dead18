#pragma once

#include <deque>

#include <QImage>
#include <QSize>

// The images a recording's pictures are drawn into, each used again once everyone it was
// handed to has let go of it, so that a picture takes no new memory: at four times the
// board's size a fresh image is 11 MB of pages that the system first has to clear. There are
// never more than were held at once: the writer's queue, its last frame and the one drawn.
class PictureBuffers {
  public:
    // An image of the size and format that no one else holds, to draw into and then hand on
    // by copy, which shares its pixels until they are let go of. It keeps what was last drawn
    // in it; a new one is black.
    QImage& take(QSize size, QImage::Format format);
    void clear() { images_.clear(); }

  private:
    // A deque, so that the image handed out stays where it is when another is added.
    std::deque<QImage> images_;
};
