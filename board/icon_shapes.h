#pragma once

#include <vector>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainterPath>

// An icon as the shapes it is drawn from, on a square of kIconUnits units a side: the same
// list makes every bitmap size and the scalable picture, so that they cannot drift apart.
inline constexpr double kIconUnits = 64.0;

struct IconShape {
    QPainterPath path;
    // Qt::transparent for an outline only.
    QColor fill = Qt::transparent;
    // A width of 0 draws no outline.
    QColor stroke = Qt::transparent;
    double strokeWidth = 0;
};

// The shapes painted, in order, on a transparent square of size × size pixels.
QImage paintIconShapes(const std::vector<IconShape>& shapes, int size);

// The shapes as an SVG document of size × size pixels whose view box is the icon's units.
QByteArray iconShapesSvg(const std::vector<IconShape>& shapes, int size);
