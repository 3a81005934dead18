#include "board/degit_painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <QPainter>

#include "board/degit_font.h"
#include "platform/color_value.h"

namespace {
constexpr int kDotsPerMeterAt96Dpi = 3780;

// The unlit layer of a cell (its background and one unlit "8" per position) depends only on
// these; cells that share them share one picture, and a cell's redraw starts from a copy.
using UnlitKey = std::tuple<const DegitFace*, int, int, int, uint32_t, uint32_t>;

// Few distinct keys exist (a board has a handful of cell kinds and colour sets), but colours
// picked one after the other would each leave a picture behind, so the cache is bounded.
constexpr std::size_t kMaxUnlitLayers = 64;

struct UnlitLayer {
    QImage picture;
    QRect inkRows;  // full width, the rows holding a pixel other than the background
};

QRect inkRowsOf(const QImage& layer, uint32_t backColor) {
    const QRgb back = colorFromColorValue(backColor).rgb();
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < layer.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        if (std::any_of(line, line + layer.width(), [back](QRgb p) { return p != back; })) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return top < 0 ? QRect() : QRect(0, top, layer.width(), bottom - top + 1);
}

const UnlitLayer& unlitLayer(const DegitFace& face, int keta, QSize size, uint32_t backColor,
                             uint32_t unlitColor) {
    static std::map<UnlitKey, UnlitLayer> layers;
    const UnlitKey key{&face, keta, size.width(), size.height(), backColor, unlitColor};
    auto it = layers.find(key);
    if (it != layers.end()) {
        return it->second;
    }
    if (layers.size() >= kMaxUnlitLayers) {
        layers.clear();
    }
    QImage layer = makeDegitSurface(size.width(), size.height(), backColor);
    QPainter painter(&layer);
    face.draw(painter, QPointF(0, -1), QString(std::max(0, keta), u'8'),
              colorFromColorValue(unlitColor));
    painter.end();
    QRect inkRows = inkRowsOf(layer, backColor);
    return layers.emplace(key, UnlitLayer{std::move(layer), inkRows}).first->second;
}

// A whole cell picture: its unlit layer with a shown text lit over it. Fares repeat along a
// route (a few hundred values at most), so most stops find every cell already drawn.
using LitKey = std::tuple<UnlitKey, uint32_t, QString>;

// About 6.6 KB a fare cell: a few megabytes at most.
constexpr std::size_t kMaxLitPictures = 512;

const QImage& litPicture(const DegitFace& face, int keta, QSize size, uint32_t backColor,
                         uint32_t unlitColor, uint32_t litColor, const QString& shown) {
    const QImage& layer = unlitLayer(face, keta, size, backColor, unlitColor).picture;
    if (shown.isEmpty()) {
        return layer;
    }
    static std::map<LitKey, QImage> pictures;
    LitKey key{{&face, keta, size.width(), size.height(), backColor, unlitColor}, litColor, shown};
    auto it = pictures.find(key);
    if (it != pictures.end()) {
        return it->second;
    }
    if (pictures.size() >= kMaxLitPictures) {
        pictures.clear();
    }
    QImage picture = layer.copy();
    QPainter painter(&picture);
    const qreal litWidth = std::round(face.width(shown));
    face.draw(painter, QPointF(picture.width() - litWidth, -1), shown,
              colorFromColorValue(litColor));
    painter.end();
    return pictures.emplace(std::move(key), std::move(picture)).first->second;
}

}  // namespace

QRect degitInkRows(const DegitModel& cell, QSize size, uint32_t unlitColor,
                   const DegitDrawSettings& settings) {
    const DegitFace& face =
        DegitFace::get(degitFaceName(cell.DegitStyle()), degitFontPoints(cell.DegitSize()),
                       settings.bold, settings.characterSpacing);
    return unlitLayer(face, cell.Keta(), size, cell.BackColor(), unlitColor).inkRows;
}

QImage makeDegitSurface(int width, int height, uint32_t backColor) {
    QImage surface(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    surface.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    surface.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    surface.fill(colorFromColorValue(backColor));
    return surface;
}

void DrawDegit(QImage& surface, const DegitModel& cell, const DegitValue& value,
               uint32_t unlitColor, uint32_t litColor, const DegitDrawSettings& settings) {
    const DegitFace& face =
        DegitFace::get(degitFaceName(cell.DegitStyle()), degitFontPoints(cell.DegitSize()),
                       settings.bold, settings.characterSpacing);
    const QString text = degitDisplayText(value, cell.ZeroMode(), cell.FillZero(), cell.Shift());
    const int keta = cell.Keta();
    const QString shown = lastChars(text, keta);

    if (surface.format() == QImage::Format_RGB32 &&
        surface.bytesPerLine() == qsizetype(surface.width()) * 4) {
        // The kept picture is shared, not copied: nothing draws on a cell's surface after.
        surface =
            litPicture(face, keta, surface.size(), cell.BackColor(), unlitColor, litColor, shown);
        return;
    }
    // Surfaces made elsewhere are drawn from the ground up, as their format blends.
    surface.fill(colorFromColorValue(cell.BackColor()));
    QPainter painter(&surface);
    face.draw(painter, QPointF(0, -1), QString(std::max(0, keta), u'8'),
              colorFromColorValue(unlitColor));
    const qreal litWidth = std::round(face.width(shown));
    face.draw(painter, QPointF(surface.width() - litWidth, -1), shown,
              colorFromColorValue(litColor));
}
