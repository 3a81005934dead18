#include "ticket/ticket_texts.h"

#include <algorithm>

namespace ticket {
namespace {

// Laying out and drawing a character from the glyph cache costs about as much as 24 rows of
// its glyph (measured: 0.35 µs a character and 0.016 µs a pixel of its size), so the
// ticket's share below counts a character at its size plus this.
constexpr qsizetype kLayoutRows = 24;

}  // namespace

// Both bounds lie far above what a ticket prints (the samples lay out under 60 characters
// within previews of 11,000 pixels and more), so an ordinary ticket is drawn exactly as its
// text says.
//
// An element: its text is narrowed to the width of its box, never cut off at the edge, so
// past as many characters as the box is pixels wide every character is thinner than a pixel
// and the text is a grey bar, the same at any length. An element keeps that many; its size
// does not change that, as the narrowing takes the size out of the width.
//
// The ticket: however narrowed, a character keeps its height, its size in pixels, and is a
// pixel wide at the least (above). A preview of width × height pixels so holds no more than
// width × height / size characters that do not lie on one another, and characters on one
// another cannot be read. The elements take their
// share in drawing order, each character counted at its size plus kLayoutRows so that small
// text cannot run to hundreds of thousands of characters either; an element that finds none
// left draws no text.
std::vector<QString> ticketTexts(const TicketPlugin& plugin, const TicketValues& values) {
    qsizetype left = qsizetype(plugin.info.PrevWidth) * plugin.info.PrevHeight;
    std::vector<QString> texts(plugin.elements.size());
    for (size_t i = 0; i < plugin.elements.size(); ++i) {
        const auto* e = std::get_if<TextElement>(&plugin.elements[i]);
        if (e == nullptr) continue;
        const qsizetype weight = e->size + kLayoutRows;
        const qsizetype most = std::min<qsizetype>(e->box.width(), left / weight);
        texts[i] = expandTemplate(e->value, values, plugin.companies, most);
        left -= texts[i].size() * weight;
    }
    return texts;
}

}  // namespace ticket
