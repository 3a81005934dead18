/*
 * Reads bitmap fonts in PCF form through FreeType and finds the glyphs for a piece of code page
 * 932 text. BitmapFaces searches its folder once, opens a face when it is first needed and picks
 * it by lead byte, style and weight. BitmapFace unpacks the file, checks its character set and
 * turns glyphs into rows of 32-bit words. Paths, faces and glyphs are cached inside const methods,
 * failed faces and glyphs included. Callers get plain pointers into these caches, so they must not
 * use them after the objects are gone.
 */
#include "stopname/bitmap_face.h"

#include <cstdlib>
#include <cstring>

#include <ft2build.h>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include FT_FREETYPE_H
#include FT_BDF_H
#include FT_GZIP_H
#include FT_SYSTEM_H

#include "platform/cp932.h"
#include "stopname/jis_code.h"

namespace chimei {
namespace {

// Larger than any 16-dot face unpacks to; a size past it in the gzip trailer means the file is
// not what it claims.
constexpr FT_ULong kMaxUnpackedSize = 16U << 20;

// Memory callbacks for FreeType on top of the C heap. The gzip call needs them because a file is
// unpacked before the FreeType library is initialized.
void* allocate(FT_Memory, long size) { return std::malloc(static_cast<size_t>(size)); }
void release(FT_Memory, void* block) { std::free(block); }
void* reallocate(FT_Memory, long, long size, void* block) {
    return std::realloc(block, static_cast<size_t>(size));
}
FT_MemoryRec_ unpackMemory{nullptr, allocate, release, reallocate};

// The bytes of a PCF file. FreeType reads .pcf.gz itself, but restarts the decompression at
// every backward seek, which makes each glyph cost a millisecond; unpacked once, the face is
// read from memory.
QByteArray pcfBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    // A gzip header takes at least 10 bytes and the trailer 8, so a file of 18 bytes or fewer has
    // no room for data. The length test also keeps the byte accesses here and below in range.
    const bool gzip = bytes.size() > 18 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
                      static_cast<unsigned char>(bytes[1]) == 0x8B;
    if (!gzip) {
        return bytes;
    }
    // The trailer's last four bytes are the unpacked size, least significant byte first.
    FT_ULong size = 0;
    // Reads from the last byte backwards, so the most significant comes first: a trailer ending in
    // 00 20 01 00 gives 0x00012000, or 73728.
    for (int i = 1; i <= 4; ++i) {
        size = size << 8 | static_cast<unsigned char>(bytes[bytes.size() - i]);
    }
    // Tested before the buffer is allocated, since the size is only what the file says about
    // itself.
    if (size == 0 || size > kMaxUnpackedSize) {
        return {};
    }
    QByteArray unpacked(static_cast<qsizetype>(size), Qt::Uninitialized);
    // Goes in as the room in the buffer and comes back as the bytes written; a result that differs
    // from the trailer rejects the file.
    FT_ULong unpackedSize = size;
    if (FT_Gzip_Uncompress(&unpackMemory, reinterpret_cast<FT_Byte*>(unpacked.data()),
                           &unpackedSize, reinterpret_cast<const FT_Byte*>(bytes.constData()),
                           static_cast<FT_ULong>(bytes.size())) != 0 ||
        unpackedSize != size) {
        return {};
    }
    return unpacked;
}

}  // namespace

struct BitmapFace::FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    QByteArray bytes;  // the face reads from these for as long as it lives

    // The face goes before the library it belongs to, and bytes is destroyed only after this body,
    // so the face never outlives its data. The null tests cover an open() that stopped part-way.
    ~FreeType() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

BitmapFace::BitmapFace(QString fileName, std::unique_ptr<FreeType> freeType, int ascent)
    : fileName_(std::move(fileName)), freeType_(std::move(freeType)), ascent_(ascent) {}

// Defined here because destroying the unique_ptr needs the complete FreeType struct.
BitmapFace::~BitmapFace() = default;

// Gives null on any failure. The struct owns the bytes, library and face from the start, so every
// early return releases what was opened so far.
std::unique_ptr<BitmapFace> BitmapFace::open(const QString& path, const char* registry) {
    auto freeType = std::make_unique<FreeType>();
    freeType->bytes = pcfBytes(path);
    if (freeType->bytes.isEmpty() || FT_Init_FreeType(&freeType->library) != 0 ||
        FT_New_Memory_Face(freeType->library,
                           reinterpret_cast<const FT_Byte*>(freeType->bytes.constData()),
                           static_cast<FT_Long>(freeType->bytes.size()), 0, &freeType->face) != 0) {
        return nullptr;
    }
    FT_Face face = freeType->face;
    const char* encoding = nullptr;
    const char* charsetRegistry = nullptr;
    // The registry is compared as a prefix, so "JISX0208" also accepts "JISX0208.1990". A face of
    // another set is refused because its codes would pick the wrong characters.
    if (face->num_fixed_sizes < 1 ||
        FT_Get_BDF_Charset_ID(face, &encoding, &charsetRegistry) != 0 ||
        charsetRegistry == nullptr ||
        std::strncmp(charsetRegistry, registry, std::strlen(registry)) != 0) {
        return nullptr;
    }
    // FreeType gives a face of a set other than Unicode or Latin-1 one charmap without an
    // encoding (FT_ENCODING_NONE, which FT_Select_Charmap refuses), whose codes are the font's
    // own: row * 256 + cell for a double-byte set, the byte for a single-byte one. It is not
    // selected by itself.
    FT_CharMap own = nullptr;
    for (int i = 0; i < face->num_charmaps; ++i) {
        if (face->charmaps[i]->encoding == FT_ENCODING_NONE) {
            own = face->charmaps[i];
        }
    }
    // The bitmap size has to be selected before glyphs can be loaded and before the metrics below
    // are read.
    if (own == nullptr || FT_Set_Charmap(face, own) != 0 || FT_Select_Size(face, 0) != 0) {
        return nullptr;
    }
    // FONT_ASCENT is in whole pixels, while the fallback is in 1/64 pixel: 896 >> 6 = 14.
    BDF_PropertyRec property{};
    const int ascent = FT_Get_BDF_Property(face, "FONT_ASCENT", &property) == 0 &&
                               property.type == BDF_PROPERTY_TYPE_INTEGER
                           ? static_cast<int>(property.u.integer)
                           : static_cast<int>(face->size->metrics.ascender >> 6);
    return std::unique_ptr<BitmapFace>(
        new BitmapFace(QFileInfo(path).fileName(), std::move(freeType), ascent));
}

// Loads a glyph at its first request and answers from the cache afterwards. A code without a
// usable bitmap is stored as an empty optional, so it gives null each time without asking FreeType
// again.
const BitmapGlyph* BitmapFace::glyph(uint32_t code) const {
    auto found = glyphs_.find(code);
    if (found == glyphs_.end()) {
        std::optional<BitmapGlyph> read;
        FT_Face face = freeType_->face;
        const FT_UInt index = FT_Get_Char_Index(face, code);
        // Index 0 is FreeType's answer for a code the font lacks. Wider glyphs are refused because
        // each row is packed into a single 32-bit word.
        if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 &&
            face->glyph->format == FT_GLYPH_FORMAT_BITMAP &&
            face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO &&
            face->glyph->bitmap.width <= 32) {
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            BitmapGlyph g;
            g.width = static_cast<int>(bitmap.width);
            g.height = static_cast<int>(bitmap.rows);
            g.left = face->glyph->bitmap_left;
            g.top = face->glyph->bitmap_top;
            g.advance = static_cast<int>(face->glyph->advance.x >> 6);
            // The rows are copied because FreeType reuses the face's glyph slot at the next load.
            g.rows.resize(bitmap.rows);
            for (unsigned y = 0; y < bitmap.rows; ++y) {
                // Rows are pitch bytes apart, which can be more than the width needs.
                const unsigned char* line =
                    bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
                uint32_t word = 0;
                for (unsigned byte = 0; byte < (bitmap.width + 7) / 8; ++byte) {
                    // The leftmost pixel lands in bit 31 whatever the width: a 16-pixel row of
                    // bytes 80 01 becomes 0x80010000.
                    word |= static_cast<uint32_t>(line[byte]) << (24 - 8 * byte);
                }
                g.rows[y] = word;
            }
            read = std::move(g);
        }
        found = glyphs_.emplace(code, std::move(read)).first;
    }
    return found->second ? &*found->second : nullptr;
}

namespace {

// The file name without its ending, and the start of the charset registry the opened face must
// report.
struct FaceFile {
    const char* name;
    const char* registry;
};

// In the order of BitmapFaces::File.
constexpr std::array<FaceFile, 6> kFaceFiles = {{
    {"shnmk16", "JISX0208"},
    {"shnmk16b", "JISX0208"},
    {"shnmk16min", "JISX0208"},
    {"shnmk16minb", "JISX0208"},
    {"shnm8x16r", "JISX0201"},
    {"shnm8x16rb", "JISX0201"},
}};

}  // namespace

BitmapFaces::BitmapFaces(QString folder) : folder_(std::move(folder)) {}

BitmapFaces::~BitmapFaces() = default;

// Built at the first call and shared by all callers until the program ends.
const BitmapFaces& BitmapFaces::installed() {
    static const BitmapFaces faces{QString::fromLatin1(kInstalledFolder)};
    return faces;
}

// Gives the full path of a font, the packed file before the plain one, or an empty string when
// neither was found. The folder is scanned only at the first call, so fonts added later are not
// seen by this object.
QString BitmapFaces::pathOf(const QString& fileName) const {
    if (!paths_) {
        // Distributions keep the X11 fonts in one folder, but a font package may sort them
        // into folders of their own below it.
        paths_.emplace();
        QDirIterator it(folder_, {QStringLiteral("shnm*.pcf"), QStringLiteral("shnm*.pcf.gz")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            paths_->insert(it.fileName(), path);
        }
    }
    const QString packed = fileName + QStringLiteral(".pcf.gz");
    if (paths_->contains(packed)) {
        return paths_->value(packed);
    }
    return paths_->value(fileName + QStringLiteral(".pcf"));
}

const BitmapFace* BitmapFaces::face(File file) const {
    const auto index = static_cast<size_t>(file);
    // Two levels of empty: no value means the face was not tried yet, a null pointer inside means
    // it could not be had and is not tried again.
    std::optional<std::unique_ptr<BitmapFace>>& slot = faces_[index];
    if (!slot) {
        const QString path = pathOf(QString::fromLatin1(kFaceFiles[index].name));
        slot = path.isEmpty() ? nullptr : BitmapFace::open(path, kFaceFiles[index].registry);
    }
    return slot->get();
}

// Gives one glyph for a double-byte character, or one or two half-width glyphs for single bytes.
// The result stays empty when any part of the piece cannot be drawn, so a piece is never half
// there.
PieceBitmaps BitmapFaces::bitmapsFor(QByteArrayView drawnAs, GlyphFace glyphFace, bool bold) const {
    PieceBitmaps bitmaps;
    if (drawnAs.isEmpty()) {
        return bitmaps;
    }
    const auto lead = static_cast<unsigned char>(drawnAs[0]);
    if (cp932::isLeadByte(lead)) {
        if (drawnAs.size() != 2) {
            return bitmaps;
        }
        // The kanji faces are looked up by JIS code, so the two bytes are joined and converted
        // first: 88 9F becomes 0x889F, which is JIS 0x3021.
        const std::optional<uint16_t> jis = jisX0208FromShiftJis(
            static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(drawnAs[1])));
        const File file = glyphFace == GlyphFace::Mincho ? (bold ? File::MinchoBold : File::Mincho)
                                                         : (bold ? File::GothicBold : File::Gothic);
        const BitmapFace* kanji = jis ? face(file) : nullptr;
        const BitmapGlyph* glyph = kanji != nullptr ? kanji->glyph(*jis) : nullptr;
        if (glyph != nullptr) {
            bitmaps = {kanji, {glyph, nullptr}, 1};
        }
        return bitmaps;
    }
    // JIS X 0201 is the single-byte half of code page 932: the byte is the code.
    const BitmapFace* halfWidth = face(bold ? File::HalfWidthBold : File::HalfWidth);
    if (halfWidth == nullptr || drawnAs.size() > 2) {
        return bitmaps;
    }
    PieceBitmaps found{halfWidth, {}, 0};
    for (const char byte : drawnAs) {
        const BitmapGlyph* glyph = halfWidth->glyph(static_cast<unsigned char>(byte));
        // The first byte is known to be no lead byte, so this test catches a double-byte character
        // beginning at the second. The glyphs found so far are dropped with it.
        if (glyph == nullptr || cp932::isLeadByte(static_cast<unsigned char>(byte))) {
            return bitmaps;
        }
        found.glyphs[found.count++] = glyph;
    }
    return found;
}

}  // namespace chimei
