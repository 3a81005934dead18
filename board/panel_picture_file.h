#pragma once

#include <QImage>
#include <QString>

// Panel pictures are made at 631 × 284 pixels. Whatever is larger than these limits is
// refused before it is decoded, so that a hostile file cannot take all memory: decoding one
// picture stays within about 64 MB. The worst case is a progressive JPEG in four colour
// components, whose decoder keeps 8 bytes of coefficients a pixel beside the 4 bytes a pixel of
// the picture itself: 4 Mi pixels × 12 bytes = 48 MiB.
constexpr int kMaxPanelPictureSide = 4096;
constexpr qint64 kMaxPanelPicturePixels = 4 * 1024 * 1024;  // e.g. 2048 × 2048

// Reads a user's panel picture (bitmap, GIF or JPEG). Throws RuntimeError: 53 when the file
// is gone, 75 when it cannot be opened, 57 when reading fails, 481 when it is not a picture
// of those kinds or is too large (for a GIF, its screen or any of its frames).
QImage loadPanelPicture(const QString& path);
