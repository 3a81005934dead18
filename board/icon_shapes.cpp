/*
 * Turns a list of shapes into pixels through QPainter or into SVG text. Both ways walk the list in
 * order, so later shapes cover earlier ones, and both draw a fill only with alpha above 0 and an
 * outline only with a width above 0. What painting takes from Qt's defaults the SVG spells out, so
 * a change to one needs its match in the other.
 */
#include "board/icon_shapes.h"

#include <QPainter>
#include <QPen>

namespace {

// Six significant digits without trailing zeros, whatever the locale: 64.0 gives 64 and 12.5 gives
// 12.5.
QByteArray number(double value) { return QByteArray::number(value, 'g', 6); }

QByteArray point(const QPointF& e) { return number(e.x()) + ' ' + number(e.y()); }

// QPainterPath keeps a cubic curve as its CurveToElement and two CurveToDataElements after it,
// and a closed subpath as one that ends where it began: SVG closes it with Z, so that an
// outline turns the corner there instead of ending.
QByteArray pathData(const QPainterPath& path) {
    QByteArray d;
    QPointF start, last;
    auto close = [&] {
        // Before the first move both points are still (0, 0) and so equal; the check for empty
        // text keeps a stray Z from opening the data.
        if (!d.isEmpty() && last == start) d += " Z";
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // Has to come before start is overwritten, as it compares the end of the subpath just
        // finished with that subpath's own start.
        if (e.type == QPainterPath::MoveToElement) close();
        if (!d.isEmpty()) d += ' ';
        switch (e.type) {
            case QPainterPath::MoveToElement:
                d += 'M' + point(e);
                start = e;
                break;
            case QPainterPath::LineToElement:
                d += 'L' + point(e);
                break;
            case QPainterPath::CurveToElement:
                d += 'C' + point(e) + ' ' + point(path.elementAt(i + 1)) + ' ' +
                     point(path.elementAt(i + 2));
                i += 2;
                break;
            case QPainterPath::CurveToDataElement:
                break;
        }
        // After a curve i already stands on its second data element, so this is the curve's end
        // point and not a control point.
        last = path.elementAt(i);
    }
    close();
    return d;
}

QByteArray colour(const QColor& c) { return c.name(QColor::HexRgb).toLatin1(); }

}  // namespace

QImage paintIconShapes(const std::vector<IconShape>& shapes, int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // The division is in floating point: at 32 pixels the scale is 0.5, and an outline 2 units
    // wide comes out 1 pixel wide.
    p.scale(size / kIconUnits, size / kIconUnits);
    for (const IconShape& shape : shapes) {
        p.setBrush(shape.fill.alpha() > 0 ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        // A QPen of width 0 would still draw a hairline, so no outline needs NoPen.
        p.setPen(shape.strokeWidth > 0 ? QPen(shape.stroke, shape.strokeWidth) : QPen(Qt::NoPen));
        p.drawPath(shape.path);
    }
    return icon;
}

QByteArray iconShapesSvg(const std::vector<IconShape>& shapes, int size) {
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        QByteArray::number(size) + "\" height=\"" + QByteArray::number(size) + "\" viewBox=\"0 0 " +
        number(kIconUnits) + ' ' + number(kIconUnits) + "\">\n";
    for (const IconShape& shape : shapes) {
        svg += "  <path d=\"" + pathData(shape.path) + "\" fill-rule=\"";
        // Qt fills a path by the odd-even rule unless told otherwise.
        svg += shape.path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
        svg += "\" fill=\"";
        svg += shape.fill.alpha() > 0 ? colour(shape.fill) : QByteArray("none");
        svg += '"';
        if (shape.strokeWidth > 0) {
            svg += " stroke=\"" + colour(shape.stroke) + "\" stroke-width=\"" +
                   number(shape.strokeWidth) + '"';
            // QPen's own ends and corners.
            svg += " stroke-linecap=\"square\" stroke-linejoin=\"bevel\"";
        }
        svg += "/>\n";
    }
    svg += "</svg>\n";
    return svg;
}
