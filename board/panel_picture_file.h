#pragma once

#include <QImage>
#include <QString>

// Panel pictures are made at 631 × 284 pixels; a picture larger than this on either side is
// refused before it is decoded, so that a hostile file cannot take all memory.
constexpr int kMaxPanelPictureSide = 8192;

// Reads a user's panel picture (bitmap, GIF or JPEG). Throws RuntimeError: 53 when the file
// is gone, 75 when it cannot be opened, 57 when reading fails, 481 when it is not a picture
// of those kinds or is too large.
QImage loadPanelPicture(const QString& path);
