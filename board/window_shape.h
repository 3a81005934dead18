#pragma once

#include <QRegion>
#include <QSize>

// The board window's outline: its rectangle with each corner rounded as a rounded rectangle
// of that corner radius comes out when filled without smoothing, pixel for pixel.
QRegion roundedWindowShape(QSize size, int radius);
