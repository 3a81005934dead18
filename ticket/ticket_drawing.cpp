#include "ticket/ticket_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <QPainter>

#include "ticket/frame_drawing.h"
#include "ticket/nw7_code.h"
#include "ticket/text_drawing.h"
#include "ticket/ticket_texts.h"

namespace ticket {
namespace {

void drawLine(QPainter& painter, const LineElement& e) {
    painter.save();
    painter.setPen(QPen(QColor::fromRgb(e.color), e.width, e.dashed ? Qt::DashLine : Qt::SolidLine,
                        Qt::FlatCap));
    painter.drawLine(e.from, e.to);
    painter.restore();
}

// Each module is a whole number of pixels, as a printer's dots are, and the code is centred
// in its box; only a box narrower than one pixel a module spreads the modules over it. There
// bars of at least a pixel run into each other, so bars that touch are filled as one: the
// same pixels, and no more fills than the box has columns however long the code.
void drawBarcode(QPainter& painter, const BarcodeElement& e, const QString& data) {
    const std::vector<int> widths = nw7::elementWidths(data);
    int modules = 0;
    for (int w : widths) modules += w;
    if (modules == 0) return;
    const int whole = e.box.width() / modules;
    const double scale = whole >= 1 ? whole : static_cast<double>(e.box.width()) / modules;
    const double left = e.box.x() + (e.box.width() - modules * scale) / 2;
    auto fill = [&](int from, int to) {
        painter.fillRect(QRect(from, e.box.y(), to - from, e.box.height()), Qt::black);
    };
    std::optional<std::pair<int, int>> run;
    int position = 0;
    for (size_t k = 0; k < widths.size(); ++k) {
        if (k % 2 == 0) {
            const int from = static_cast<int>(std::lround(left + position * scale));
            const int to = static_cast<int>(std::lround(left + (position + widths[k]) * scale));
            const int end = from + std::max(to - from, 1);
            if (run && from <= run->second) {
                run->second = std::max(run->second, end);
            } else {
                if (run) fill(run->first, run->second);
                run = {from, end};
            }
        }
        position += widths[k];
    }
    if (run) fill(run->first, run->second);
}

}  // namespace

QImage drawTicket(const TicketPlugin& plugin, const TicketValues& values, TicketWork* work) {
    QImage image(plugin.info.PrevWidth, plugin.info.PrevHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TextDrawing text(painter);
    FrameDrawing frames(painter, image.rect());
    const std::vector<QString> texts = ticketTexts(plugin, values);
    for (size_t i = 0; i < plugin.elements.size(); ++i) {
        const Element& element = plugin.elements[i];
        if (const auto* e = std::get_if<TextElement>(&element)) {
            text.draw(*e, texts[i]);
        } else if (const auto* e = std::get_if<LineElement>(&element)) {
            drawLine(painter, *e);
        } else if (const auto* e = std::get_if<RectElement>(&element)) {
            frames.draw(*e);
        } else if (const auto* e = std::get_if<BarcodeElement>(&element)) {
            drawBarcode(painter, *e, expandTemplate(e->data, values, plugin.companies));
        }
    }
    if (work != nullptr) {
        work->characters = 0;
        for (const QString& t : texts) work->characters += t.size();
        work->outlineRows = text.outlineRows();
        work->framesDrawn = frames.framesDrawn();
        work->framePixels = frames.pixels();
    }
    return image;
}

}  // namespace ticket
