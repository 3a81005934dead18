#include "stopname/dot_font.h"

namespace chimei {
namespace {

// The display is designed for "ＭＳ ゴシック" and "ＭＳ 明朝", which Debian does not have; the
// IPA faces (fonts-ipafont-gothic, fonts-ipafont-mincho) are the Gothic and Mincho that take
// their place for the characters the 16-dot bitmap faces lack, and this is the one place that
// says so.
constexpr const char* kGothicFamily = "IPAGothic";
constexpr const char* kMinchoFamily = "IPAMincho";

constexpr int kPixelSize = 16;

}  // namespace

QFont dotFont(GlyphFace face, bool bold) {
    QFont font(QString::fromLatin1(face == GlyphFace::Mincho ? kMinchoFamily : kGothicFamily));
    font.setPixelSize(kPixelSize);
    font.setBold(bold);
    font.setKerning(false);
    font.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    // The faces carry their own hints for small sizes; using them in full keeps strokes on
    // whole pixels, as a 16-dot board shows them.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QString faceKey(GlyphFace face) {
    return face == GlyphFace::Mincho ? QStringLiteral("mincho") : QStringLiteral("gothic");
}

QString faceFileKey(const GlyphPlan& plan, bool bold, const BitmapFaces& faces) {
    if (plan.drawnAs.isEmpty()) {
        return {};
    }
    const PieceBitmaps bitmaps = faces.bitmapsFor(plan.drawnAs, plan.face, bold);
    return bitmaps.face != nullptr ? bitmaps.face->fileName() : QStringLiteral("outline");
}

}  // namespace chimei
