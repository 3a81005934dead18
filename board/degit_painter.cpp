#include "board/degit_painter.h"

#include <cmath>

#include <QPainter>

#include "board/degit_font.h"
#include "platform/color_value.h"

namespace {
constexpr int kDotsPerMeterAt96Dpi = 3780;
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

    surface.fill(colorFromColorValue(cell.BackColor()));
    QPainter painter(&surface);
    const qreal litWidth = std::round(face.width(shown));
    face.draw(painter, QPointF(0, -1), QString(std::max(0, keta), u'8'),
              colorFromColorValue(unlitColor));
    face.draw(painter, QPointF(surface.width() - litWidth, -1), shown,
              colorFromColorValue(litColor));
}
