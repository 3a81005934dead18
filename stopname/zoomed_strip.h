#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>

// The dot strip shown enlarged, for a board drawn two to four times its size.
namespace chimei {

// An LED's diameter in strip pixels: wider than the pixel it stands for, so that the dots read
// as a matrix, and well short of the pitch of two, so that neighbours stay apart.
constexpr double kLedDiameter = 1.5;

// Paints the part `source` of a strip `zoom` times enlarged, strip pixel (x, y) at
// (zoom * x, zoom * y) from the painter's origin. Every pixel becomes a zoom x zoom square;
// with `leds`, from zoom 2 on, the part is the background `back` instead, with a round LED of
// its colour for each lit dot (each pixel that is not background).
void paintZoomedStrip(QPainter& painter, const QImage& strip, const QRect& source, int zoom,
                      bool leds, QRgb back);

// The whole strip enlarged in the same way.
QImage zoomedStrip(const QImage& strip, int zoom, bool leds, QRgb back);

}  // namespace chimei
