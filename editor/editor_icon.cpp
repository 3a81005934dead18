#include "editor/editor_icon.h"

#include <QPainter>

#include "board/board_icon.h"

QImage drawEditorIcon(int size) {
    QImage icon = drawBoardIcon(size);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QRectF sheet(s * 0.46, s * 0.46, s * 0.5, s * 0.5);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), std::max(1.0, s / 64)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, s * 0.03, s * 0.03);
    // A header row and the grid of cells, as the table shows the stops.
    const int rows = 4, columns = 3;
    const qreal cellW = sheet.width() / columns, cellH = sheet.height() / rows;
    p.fillRect(QRectF(sheet.left(), sheet.top(), sheet.width(), cellH).adjusted(1, 1, -1, 0),
               QColor(0x3C, 0x78, 0xC8));
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), std::max(1.0, s / 128)));
    for (int r = 1; r < rows; ++r) {
        const qreal y = sheet.top() + r * cellH;
        p.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
    }
    for (int c = 1; c < columns; ++c) {
        const qreal x = sheet.left() + c * cellW;
        p.drawLine(QPointF(x, sheet.top() + cellH), QPointF(x, sheet.bottom()));
    }
    return icon;
}
