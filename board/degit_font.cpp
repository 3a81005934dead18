#include "board/degit_font.h"

#include <cmath>
#include <map>
#include <tuple>

#include <QFont>
#include <QGlyphRun>
#include <QPainter>

namespace {

// The one place where the cells' face names meet the installed seven-segment faces.
QString installedFamily(QStringView faceName) {
    if (faceName == u"S_DegitB") {
        return QStringLiteral("DSEG7 Modern");
    }
    if (faceName == u"S_DegitC") {
        return QStringLiteral("DSEG7 Classic Mini");
    }
    return QStringLiteral("DSEG7 Classic");
}

// What the cells' own faces measure at the sizes the cells use: the pitch of a digit
// position and the height of the cell the face was made for. Their digits stand in the middle
// of that height once drawn one pixel above the top, as the cell draws them.
struct FaceSize {
    double points;
    int pitch;
    int cellHeight;
};
constexpr FaceSize kFaceSizes[] = {{18, 13, 20}, {24, 17, 26}, {27, 19, 29}, {14, 11, 15}};

FaceSize faceSize(double points) {
    for (const FaceSize& size : kFaceSizes) {
        if (size.points == points) {
            return size;
        }
    }
    const double scale = points / kFaceSizes[0].points;
    return {points, std::max(1, int(std::lround(13 * scale))),
            std::max(1, int(std::lround(20 * scale)))};
}

// The seven-segment faces draw their full-width blank as "!"; their own blank is narrow.
QString faceText(QStringView text) {
    QString mapped = text.toString();
    mapped.replace(u' ', u'!');
    return mapped;
}

}  // namespace

QString degitFaceName(int16_t degitStyle) {
    switch (degitStyle) {
        case 1:
            return QStringLiteral("S_DegitB");
        case 2:
            return QStringLiteral("S_DegitC");
        default:
            return QStringLiteral("S_DegitA");
    }
}

double degitFontPoints(int16_t degitSize) {
    switch (degitSize) {
        case 1:
            return 24;
        case 2:
            return 27;
        case 3:
            return 14;
        default:
            return 18;
    }
}

const DegitFace& DegitFace::get(QStringView faceName, double points, bool bold,
                                int32_t characterSpacing) {
    using Key = std::tuple<QString, double, bool, int32_t>;
    static std::map<Key, DegitFace> faces;
    const Key key{installedFamily(faceName), points, bold, characterSpacing};
    auto it = faces.find(key);
    if (it == faces.end()) {
        it = faces.emplace(key, DegitFace(faceName, points, bold, characterSpacing)).first;
    }
    return it->second;
}

DegitFace::DegitFace(QStringView faceName, double points, bool bold, int32_t characterSpacing)
    : spacing_(characterSpacing) {
    QFont font(installedFamily(faceName));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font_ = QRawFont::fromFont(font);

    const FaceSize size = faceSize(points);
    pitch_ = size.pitch;
    // Measured in design units, so that the fitted size is exact and may be fractional.
    const qreal unitsPerEm = font_.unitsPerEm();
    font_.setPixelSize(unitsPerEm);
    const auto eight = font_.glyphIndexesForString(QStringLiteral("8"));
    const qreal eightAdvance = font_.advancesForGlyphIndexes(eight).value(0).x();
    const qreal advance = std::max<qreal>(1, pitch_ - spacing_);
    const qreal pixelSize = eightAdvance > 0 ? unitsPerEm * advance / eightAdvance : advance;
    font_.setPixelSize(pixelSize);

    const qreal glyphHeight = font_.ascent() + font_.descent();
    baseline_ = 1 + (size.cellHeight - glyphHeight) / 2 + font_.ascent();
}

qreal DegitFace::width(QStringView text) const {
    const QString mapped = faceText(text);
    const auto glyphs = font_.glyphIndexesForString(mapped);
    const auto advances = font_.advancesForGlyphIndexes(glyphs);
    const qreal step = pitch_ - spacing_;
    qreal total = 0;
    for (const QPointF& advance : advances) {
        // Glyph advances are snapped to whole positions so that rounding inside the font
        // engine never drifts a digit off its unlit "8".
        total += std::round(advance.x() / step) * step + spacing_;
    }
    return total;
}

void DegitFace::draw(QPainter& painter, QPointF topLeft, QStringView text,
                     const QColor& color) const {
    const QString mapped = faceText(text);
    const auto glyphs = font_.glyphIndexesForString(mapped);
    const auto advances = font_.advancesForGlyphIndexes(glyphs);
    const qreal step = pitch_ - spacing_;
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(x, baseline_));
        x += std::round(advance.x() / step) * step + spacing_;
    }
    QGlyphRun run;
    run.setRawFont(font_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.setPen(color);
    painter.drawGlyphRun(topLeft, run);
}
