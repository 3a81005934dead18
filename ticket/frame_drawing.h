#pragma once

#include <QPainter>
#include <QRect>

#include "ticket/ticket_plugin.h"

namespace ticket {

// Draws the rectangles of one ticket in their order. The pixels they cost are held to a
// budget shared by the whole ticket (frame_drawing.cpp says why).
class FrameDrawing {
  public:
    FrameDrawing(QPainter& painter, QRect preview) : painter_(painter), preview_(preview) {}

    // The outline lies inside the box, so that a frame drawn at the ticket's edge is seen
    // whole. A rectangle that would take the ticket past its budget is not drawn.
    void draw(const RectElement& e);

    qsizetype framesDrawn() const { return framesDrawn_; }
    // Of the rectangles drawn within the preview: a square frame's pixels, a rounded one's box
    // (frame_drawing.cpp says why).
    qsizetype pixels() const { return pixels_; }

  private:
    QPainter& painter_;
    QRect preview_;
    qsizetype framesDrawn_ = 0;
    qsizetype pixels_ = 0;
};

}  // namespace ticket
