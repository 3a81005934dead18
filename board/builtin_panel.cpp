/*
 * Paints the board's panel into an image, from back to front: frame, stop-name window, captions,
 * then the unlit cells. The order matters because the frame fills the whole picture and would
 * cover whatever was drawn before it. Positions come from board_layout, so the painted places
 * follow the live cells when the layout changes.
 */
#include "board/builtin_panel.h"

#include <QFont>
#include <QPainter>

#include "board/board_layout.h"
#include "board/board_rect.h"
#include "board/degit_draw_settings.h"
#include "board/degit_font.h"
#include "platform/color_value.h"

namespace {

constexpr uint32_t kCellGrey = 0x808080;
constexpr uint32_t kUnlitGrey = 0x969696;
// Size 2 means 27 points, a digit pitch of 19 and a height of 29, so "888" fills a 57 × 29 fare
// cell exactly.
constexpr int kFareCellSize = 2;

// The captions' face at the size it is made in. Each caption is drawn from this one size,
// scaled to its own, which is how the picture's captions look (the picture is drawn when the
// program is built, so the number of sizes no longer costs start-up anything).
constexpr int kCaptionPixels = 15;

QFont captionFont() {
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(kCaptionPixels);
    font.setBold(true);
    return font;
}

// Writes text centred in box, pixelSize pixels high.
void drawCaption(QPainter& painter, const QRect& box, const QString& text, int pixelSize) {
    const qreal scale = qreal(pixelSize) / kCaptionPixels;
    // The box is divided by the scale that the painter multiplies back: a 40-pixel-high box at
    // text size 30 has scale 2 and becomes 20 high here. The origin is moved to the box's centre
    // first, so scaling does not shift the caption.
    const QSizeF scaledBox = QSizeF(box.size()) / scale;
    painter.save();
    painter.translate(QRectF(box).center());
    painter.scale(scale, scale);
    painter.setFont(captionFont());
    painter.drawText(QRectF(QPointF(-scaledBox.width() / 2, -scaledBox.height() / 2), scaledBox),
                     Qt::AlignCenter, text);
    painter.restore();
}

void drawFrame(QPainter& painter) {
    const QRectF outer(0, 0, board_layout::kBoardWidth, board_layout::kBoardHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC8, 0xC8, 0xC8));
    painter.drawRoundedRect(outer, 6, 6);
    painter.setPen(QPen(QColor(0xA8, 0xA8, 0xA8), 1));
    painter.setBrush(Qt::white);
    // The half pixels put the one-pixel outline on whole pixels, which keeps its straight edges
    // sharp.
    painter.drawRoundedRect(outer.adjusted(5.5, 5.5, -5.5, -5.5), 8, 8);
}

void drawChimeiWindow(QPainter& painter) {
    const QRect strip = toRect(board_layout::chimeiStrip());
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    painter.setBrush(QColor(0x18, 0x18, 0x18));
    painter.drawRoundedRect(QRectF(strip.adjusted(-3, -3, 3, 3)).adjusted(0.5, 0.5, -0.5, -0.5), 3,
                            3);
    painter.setPen(QColor(0x30, 0x30, 0x30));
    // QRect's bottom() is the last row inside the strip, so the caption box starts five clear rows
    // below it.
    drawCaption(painter, QRect(strip.left() - 10, strip.bottom() + 6, strip.width() + 20, 20),
                QStringLiteral("まで"), 15);
}

void drawCaptions(QPainter& painter) {
    painter.setPen(QColor(0x30, 0x30, 0x30));
    const QRect firstCell = toRect(board_layout::fareCell(1));
    const QRect firstLabel = toRect(board_layout::seiriLabel(1));
    drawCaption(painter, QRect(firstCell.left(), 9, firstCell.width(), firstLabel.top() - 9),
                QStringLiteral("整理券"), 13);

    const QRect strip = toRect(board_layout::chimeiStrip());
    const int left = strip.right() + 4;
    const int width = firstCell.left() - left;
    // Halfway between the top of the first row and the bottom of the last, (46 + 261) / 2 = 153.
    // The two boxes then span 109 to 149 and 157 to 197, eight pixels apart.
    const int middle =
        (toRect(board_layout::fareCell(1)).top() + toRect(board_layout::fareCell(40)).bottom()) / 2;
    drawCaption(painter, QRect(left, middle - 44, width, 40), QStringLiteral("運"), 30);
    drawCaption(painter, QRect(left, middle + 4, width, 40), QStringLiteral("賃"), 30);
}

void drawCells(QPainter& painter) {
    const DegitDrawSettings settings = degitDrawSettingsForThisPlatform();
    const DegitFace& face =
        DegitFace::get(QStringLiteral("S_DegitA"), degitFontPoints(kFareCellSize), settings.bold,
                       settings.characterSpacing);
    painter.setPen(Qt::NoPen);
    for (int n = 1; n <= board_layout::kFareCells; ++n) {
        const QRect cell = toRect(board_layout::fareCell(n));
        painter.fillRect(cell, colorFromColorValue(kCellGrey));
        // Drawing one pixel higher cancels the 1 that DegitFace adds to its baseline, so the
        // digits stand in the middle of the cell.
        face.draw(painter, QPointF(cell.left(), cell.top() - 1), u"888",
                  colorFromColorValue(kUnlitGrey));
    }
}

}  // namespace

QImage drawBuiltinPanel() {
    // builtinPanelPicture reads these pixels back as raw RGB32 rows of 631 × 4 = 2524 bytes, so
    // size and format must change in both places together.
    QImage panel(board_layout::kBoardWidth, board_layout::kBoardHeight, QImage::Format_RGB32);
    panel.setDotsPerMeterX(kBuiltinPanelDotsPerMeter);
    panel.setDotsPerMeterY(kBuiltinPanelDotsPerMeter);
    // A new QImage holds undefined pixels; the frame's own grey also fills the corners outside its
    // rounded edge.
    panel.fill(QColor(0xC8, 0xC8, 0xC8));
    QPainter painter(&panel);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFrame(painter);
    drawChimeiWindow(painter);
    drawCaptions(painter);
    drawCells(painter);
    return panel;
}
