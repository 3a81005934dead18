#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include "stopname/dot_glyph.h"

namespace chimei {

// One character of a bitmap face: its dots, where they sit against the pen on the baseline,
// and how far the pen moves on.
struct BitmapGlyph {
    int width = 0;
    int height = 0;
    int left = 0;  // columns from the pen to the first column
    int top = 0;   // rows from the first row down to the baseline
    int advance = 0;
    std::vector<uint32_t> rows;  // one word a row, the leftmost dot in the highest bit

    bool dot(int x, int y) const { return (rows[y] >> (31 - x) & 1U) != 0; }
};

// A 16-dot face of a PCF file, read through FreeType and indexed by the codes of its own
// character set: JIS X 0208 row and cell (0x2121 to 0x7E7E) or the JIS X 0201 byte.
class BitmapFace {
  public:
    ~BitmapFace();
    BitmapFace(const BitmapFace&) = delete;
    BitmapFace& operator=(const BitmapFace&) = delete;

    // The face in a PCF file, compressed with gzip or not, whose character set registry starts
    // with `registry` ("JISX0208", "JISX0201"); nothing when the file cannot be read or holds
    // another set.
    static std::unique_ptr<BitmapFace> open(const QString& path, const char* registry);

    // The file's name without its folder, as the tool reports it.
    const QString& fileName() const { return fileName_; }
    // Rows from the top of a character cell down to the baseline.
    int ascent() const { return ascent_; }

    // The character of code `code`, or null when the face has none.
    const BitmapGlyph* glyph(uint32_t code) const;

  private:
    struct FreeType;
    BitmapFace(QString fileName, std::unique_ptr<FreeType> freeType, int ascent);

    QString fileName_;
    std::unique_ptr<FreeType> freeType_;
    int ascent_;
    // Glyphs are read once: a stop name asks for the same few characters again and again.
    mutable std::unordered_map<uint32_t, std::optional<BitmapGlyph>> glyphs_;
};

// The bitmaps one planned piece is printed from, all from one face.
struct PieceBitmaps {
    const BitmapFace* face = nullptr;  // null: a character has no bitmap, the piece is outline
    std::array<const BitmapGlyph*, 2> glyphs{};
    int count = 0;
};

// The 16-dot faces of one folder: Gothic and Mincho with their bold strikes for the
// double-byte characters, and the half-width Gothic with its bold strike for single bytes.
// A face whose file is missing is never asked for again; its characters print in outline.
class BitmapFaces {
  public:
    static constexpr const char* kInstalledFolder = "/usr/share/fonts/X11/misc";

    enum class File { Gothic, GothicBold, Mincho, MinchoBold, HalfWidth, HalfWidthBold };

    // Faces found in `folder` or below it, opened when first asked for.
    explicit BitmapFaces(QString folder);
    ~BitmapFaces();
    BitmapFaces(const BitmapFaces&) = delete;
    BitmapFaces& operator=(const BitmapFaces&) = delete;

    // The faces of the installed fonts, shared by every display in the program.
    static const BitmapFaces& installed();

    // The face of a file, or null when it is not there.
    const BitmapFace* face(File file) const;

    // The bitmaps for the Shift-JIS bytes of a piece under a face choice: a double-byte
    // character from the Gothic or Mincho face, single bytes from the half-width face (which
    // has no Mincho). No face when the piece is empty or a character has no bitmap.
    PieceBitmaps bitmapsFor(QByteArrayView drawnAs, GlyphFace glyphFace, bool bold) const;

  private:
    QString pathOf(const QString& fileName) const;

    QString folder_;
    mutable std::optional<QHash<QString, QString>> paths_;  // file name -> path
    mutable std::array<std::optional<std::unique_ptr<BitmapFace>>, 6> faces_;
};

}  // namespace chimei
