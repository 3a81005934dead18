#pragma once

#include <QPainter>
#include <QString>

#include "ticket/ticket_plugin.h"

namespace ticket {

// Draws the text elements of one ticket in their order. The glyphs Qt draws as outlines are
// held to a budget shared by the whole ticket (text_drawing.cpp says why).
class TextDrawing {
  public:
    explicit TextDrawing(QPainter& painter) : painter_(painter) {}

    // The text narrowed to the element's box where it is wider, centred in the box's height.
    void draw(const TextElement& e, const QString& text);

    // The glyphs drawn as outlines so far, each counted at its size in pixels.
    qsizetype outlineRows() const { return outlineRows_; }

  private:
    QPainter& painter_;
    qsizetype outlineRows_ = 0;
};

}  // namespace ticket
