#pragma once

#include <QImage>

#include "ticket/seiriken_host.h"
#include "ticket/ticket_plugin.h"

namespace ticket {

// What drawing a ticket laid out, against the bounds that keep it quick (ticket_texts.cpp,
// text_drawing.cpp, frame_drawing.cpp).
struct TicketWork {
    qsizetype characters = 0;   // of all its texts
    qsizetype outlineRows = 0;  // glyphs drawn as outlines, each counted at its size
    qsizetype framesDrawn = 0;  // rectangles, filled or not
    qsizetype framePixels = 0;  // the area they paint within the preview
};

// The ticket of one stop at the plug-in's preview size: white, with the elements drawn in
// their order, each over the ones before. Text is set in IPAGothic or IPAMincho.
QImage drawTicket(const TicketPlugin& plugin, const TicketValues& values,
                  TicketWork* work = nullptr);

}  // namespace ticket
