/*
 * Builds the editor's icon as a list of shapes in icon units and paints it. The board's shapes
 * come first and the sheet's paper, header and grid follow, so that the sheet lies on top.
 */
#include "editor/editor_icon.h"

#include <algorithm>

#include <QPainterPath>

#include "board/board_icon.h"

std::vector<IconShape> editorIconShapes(int size) {
    std::vector<IconShape> shapes = boardIconShapes();
    const qreal pixel = kIconUnits / size;
    const qreal u = kIconUnits;
    const QRectF sheet(u * 0.46, u * 0.46, u * 0.5, u * 0.5);
    QPainterPath paper;
    paper.addRoundedRect(sheet, u * 0.03, u * 0.03);
    shapes.push_back({.path = paper,
                      .fill = Qt::white,
                      .stroke = QColor(0x30, 0x30, 0x30),
                      .strokeWidth = std::max(pixel, 1.0)});
    // A header row and the grid of cells, as the table shows the stops.
    const int rows = 4, columns = 3;
    const qreal cellW = sheet.width() / columns, cellH = sheet.height() / rows;
    QPainterPath header;
    // Pulled in by one pixel at the left, top and right so that the paper's outline stays visible
    // around the header.
    header.addRect(
        QRectF(sheet.left(), sheet.top(), sheet.width(), cellH).adjusted(pixel, pixel, -pixel, 0));
    shapes.push_back({.path = header, .fill = QColor(0x3C, 0x78, 0xC8)});
    QPainterPath grid;
    for (int r = 1; r < rows; ++r) {
        const qreal y = sheet.top() + r * cellH;
        grid.moveTo(sheet.left(), y);
        grid.lineTo(sheet.right(), y);
    }
    for (int c = 1; c < columns; ++c) {
        const qreal x = sheet.left() + c * cellW;
        // Column lines start below the header row, which stays undivided; the first horizontal
        // line is the header's lower edge.
        grid.moveTo(x, sheet.top() + cellH);
        grid.lineTo(x, sheet.bottom());
    }
    shapes.push_back(
        {.path = grid, .stroke = QColor(0x70, 0x70, 0x70), .strokeWidth = std::max(pixel, 0.5)});
    return shapes;
}

QImage drawEditorIcon(int size) { return paintIconShapes(editorIconShapes(size), size); }
