#include "ticket/text_drawing.h"

#include <cmath>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

namespace ticket {
namespace {

// Qt draws a glyph from its glyph cache while it is at most 64 pixels as drawn (its size times
// the square root of the narrowing), and above that fills its outline. An outline costs far
// more: up to a millisecond a glyph at the largest size, and more again for glyphs filled
// together that share rows (twenty kanji of 400 pixels narrowed to a tenth take 40 ms filled
// at once, 10 ms one at a time).
constexpr qreal kLargestCachedGlyph = 64;

// So a ticket fills no more outlines than this many pixel rows, glyphs times their size:
// twenty glyphs of the largest size, a hundred and twenty-five just above the cache. That is
// more large text than a ticket prints (its big number is a few digits), and a preview of
// 1000 × 1000 pixels holds only six glyphs of the largest size side by side.
constexpr qsizetype kOutlineRows = 8000;

// A text of up to this many characters drawn as outlines is filled at once, as Qt draws any
// text; a longer one a character at a time, at the positions Qt gives them.
constexpr qsizetype kOutlinesFilledTogether = 8;

QFont fontOf(const TextElement& e) {
    QFont font(e.face == Face::Gothic ? QStringLiteral("IPAGothic") : QStringLiteral("IPAMincho"));
    font.setStyleHint(e.face == Face::Gothic ? QFont::SansSerif : QFont::Serif);
    font.setPixelSize(e.size);
    font.setBold(e.bold);
    return font;
}

// Where the characters of text end, as the user sees characters (a base and its marks).
std::vector<qsizetype> characterEnds(const QString& text) {
    std::vector<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        ends.push_back(at);
    }
    return ends;
}

}  // namespace

// Ticket printers squeeze a long stop name into its field rather than cut it.
void TextDrawing::draw(const TextElement& e, const QString& whole) {
    if (whole.isEmpty()) return;
    const QFont font = fontOf(e);
    const QFontMetricsF metrics(font);
    QString text = whole;
    qreal natural = metrics.horizontalAdvance(text);
    auto narrowing = [&] { return natural > e.box.width() ? e.box.width() / natural : 1.0; };
    qreal scale = narrowing();

    const bool outlines = e.size * std::sqrt(scale) > kLargestCachedGlyph;
    std::vector<qsizetype> ends;
    if (outlines) {
        ends = characterEnds(text);
        const qsizetype room = (kOutlineRows - outlineRows_) / e.size;
        if (qsizetype(ends.size()) > room) {
            ends.resize(size_t(room));
            if (ends.empty()) return;
            text.truncate(ends.back());
            // Shorter, the text is narrowed less, and so still drawn as outlines.
            natural = metrics.horizontalAdvance(text);
            scale = narrowing();
        }
        outlineRows_ += qsizetype(ends.size()) * e.size;
    }

    const qreal width = natural * scale;
    qreal x = e.box.x();
    if (e.align == Align::Center) x += (e.box.width() - width) / 2;
    if (e.align == Align::Right) x += e.box.width() - width;
    const qreal baseline =
        e.box.y() + (e.box.height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();

    painter_.save();
    painter_.setFont(font);
    painter_.setPen(QColor::fromRgb(e.color));
    painter_.translate(x, baseline);
    painter_.scale(scale, 1.0);
    if (qsizetype(ends.size()) > kOutlinesFilledTogether) {
        qreal at = 0;
        qsizetype begin = 0;
        for (const qsizetype end : ends) {
            const QString character = text.sliced(begin, end - begin);
            painter_.drawText(QPointF(at, 0), character);
            at += metrics.horizontalAdvance(character);
            begin = end;
        }
    } else {
        painter_.drawText(QPointF(0, 0), text);
    }
    painter_.restore();
}

}  // namespace ticket
