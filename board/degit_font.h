#pragma once

#include <cstdint>

#include <QColor>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringView>

class QPainter;

// The digit faces a cell asks for, as this platform provides them. The cells name the faces
// "S_DegitA", "S_DegitB" and "S_DegitC" at 18, 24, 27 or 14 points; the layer stands in for
// them with seven-segment faces and gives them what the cell drawing relies on: the "8"
// lights every segment, the digits, the blank and "-" have one advance, and that advance
// plus the character spacing is the digit-position width of the size (13, 17, 19, 11 px).
class DegitFace {
  public:
    // The face for a name and size; faces and sizes the cells never use fall back to the
    // nearest that they do (unknown names to "S_DegitA", sizes scaled from 18 points).
    static const DegitFace& get(QStringView faceName, double points, bool bold,
                                int32_t characterSpacing);

    // Width of a text, spacing included, in pixels.
    qreal width(QStringView text) const;

    // Draws a text with its top-left corner at the given point, only the glyphs' pixels.
    void draw(QPainter& painter, QPointF topLeft, QStringView text, const QColor& color) const;

    // Pixels from one digit position to the next.
    qreal pitch() const { return pitch_; }

  private:
    DegitFace(QStringView faceName, double points, bool bold, int32_t characterSpacing);

    QRawFont font_;
    qreal pitch_ = 0;
    qreal baseline_ = 0;
    int32_t spacing_ = 0;
};

// The face name of a DegitStyle and the point size of a DegitSize.
QString degitFaceName(int16_t degitStyle);
double degitFontPoints(int16_t degitSize);
