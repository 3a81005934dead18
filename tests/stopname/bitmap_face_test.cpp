// The 16-dot bitmap faces on the strip: each face's bitmap is read here with FreeType on its own
// (straight from the .pcf.gz, the codes written out from the JIS X 0208 and 0201 tables) and
// compared dot for dot with what the strip shows.
#include <array>
#include <optional>

#include <ft2build.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include FT_FREETYPE_H

#include "platform/cp932.h"
#include "stopname/bitmap_face.h"
#include "stopname/dot_canvas.h"
#include "stopname/dot_font.h"
#include "stopname/widgets/chimei_ctl_a.h"

namespace {

// The strip is filled with this colour before drawing, and `dotsOf` counts a pixel that differs
// from it as a lit dot.
constexpr QRgb kBack = 0xFF808080;
constexpr QRgb kFore = 0xFFFFBE00;
const QString kFontFolder = QStringLiteral("/usr/share/fonts/X11/misc/");

// The 16 x 16 dots of one cell, indexed [row][column].
using Dots = std::array<std::array<bool, 16>, 16>;

// One face file read through FreeType directly, as a reference.
class ReferenceFace {
  public:
    // A file that fails to open leaves `face_` null. Callers must check `isOpen()` before
    // `cell()`, which dereferences `face_` without a test of its own.
    explicit ReferenceFace(const QString& file) {
        FT_Init_FreeType(&library_);
        const QByteArray path = QFile::encodeName(kFontFolder + file);
        if (FT_New_Face(library_, path.constData(), 0, &face_) != 0) {
            face_ = nullptr;
            return;
        }
        // FreeType prefers a Unicode charmap when it opens a face. The tests pass JIS codes, so
        // the charmap has to be chosen by hand.
        FT_Set_Charmap(face_, face_->charmaps[0]);  // the font's own codes
        // A bitmap font has fixed sizes instead of scalable outlines. Selecting one fills in the
        // size metrics that `cell` reads and lets glyphs be loaded.
        FT_Select_Size(face_, 0);
    }
    ~ReferenceFace() {
        // The face belongs to the library, so it is released first. After a failed open there is
        // only the library to release.
        if (face_ != nullptr) FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    bool isOpen() const { return face_ != nullptr; }

    // The characters of `codes` set side by side on a 16 x 16 cell, their cell's top-left at
    // the cell's (x, y): the cell as the face itself has it.
    std::optional<Dots> cell(const QList<int>& codes, int x = 0, int y = 0) const {
        Dots dots{};
        // FreeType gives metrics in 64ths of a pixel, so the shift by 6 leaves whole dots. The
        // result is the baseline's distance from the top of the cell.
        const int ascent = static_cast<int>(face_->size->metrics.ascender >> 6);
        int pen = x;
        for (int code : codes) {
            const FT_UInt index = FT_Get_Char_Index(face_, static_cast<FT_ULong>(code));
            // Index 0 means that the face has no such character. Giving up here keeps the font's
            // replacement glyph from passing as the expected picture.
            if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) {
                return std::nullopt;
            }
            const FT_GlyphSlot glyph = face_->glyph;
            for (unsigned row = 0; row < glyph->bitmap.rows; ++row) {
                for (unsigned column = 0; column < glyph->bitmap.width; ++column) {
                    // The bitmap holds eight dots to a byte, leftmost in the highest bit, and each
                    // row takes `pitch` bytes. Column 10 is in byte 1 of its row, at bit 7 - 2 =
                    // 5.
                    const unsigned char byte =
                        glyph->bitmap.buffer[row * glyph->bitmap.pitch + column / 8];
                    const int cx = pen + glyph->bitmap_left + static_cast<int>(column);
                    // `bitmap_top` counts upward from the baseline while rows count downward,
                    // hence the subtraction. With an ascent of 14 and a top of 12, the glyph's
                    // first row lands on row 2 of the cell when y is 0.
                    const int cy = y + ascent - glyph->bitmap_top + static_cast<int>(row);
                    // Dots that an offset pushes over the edge are dropped, as a shifted cell
                    // needs.
                    if ((byte >> (7 - column % 8) & 1) != 0 && cx >= 0 && cx < 16 && cy >= 0 &&
                        cy < 16) {
                        dots[cy][cx] = true;
                    }
                }
            }
            // The next character starts where this one's advance ends, also in 64ths: 512 moves
            // the pen 8 dots, which puts two half-width characters in one cell.
            pen += static_cast<int>(glyph->advance.x >> 6);
        }
        return dots;
    }

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// Mirrors the cell on its main diagonal, which is not the same as a quarter turn: the dot at row
// 2, column 13 goes to row 13, column 2.
Dots transposed(const Dots& dots) {
    Dots turned{};
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            turned[column][row] = dots[row][column];
        }
    }
    return turned;
}

// The dots of the cell whose top-left dot is at strip pixel (x, y).
Dots dotsOf(const QImage& strip, int x = 2, int y = 0) {
    Dots dots{};
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            // A dot takes two strip pixels each way and is judged by its top-left one. With x = 2
            // the sixteen columns are read at pixels 2, 4, ... 32. Only a difference from the
            // background counts, not the colour itself.
            dots[row][column] = strip.pixel(x + 2 * column, y + 2 * row) != kBack;
        }
    }
    return dots;
}

// Lets a test demand a minimum of lit dots, since two blank cells would also compare equal.
int count(const Dots& dots) {
    int n = 0;
    for (const auto& row : dots) n += static_cast<int>(std::count(row.begin(), row.end(), true));
    return n;
}

// Each row begins with a line break, so that in a failure message the grid starts on a line of its
// own.
QString picture(const Dots& dots) {
    QString text;
    for (const auto& row : dots) {
        text += u'\n';
        for (bool dot : row) text += dot ? u'#' : u'.';
    }
    return text;
}

// Prints one piece with its cell at (2, 0), the place `dotsOf` reads by default. The encoded
// result is dereferenced unchecked, so `piece` must have a CP932 form. Passing other `faces` draws
// the same piece from another set of files.
QImage drawn(const QString& piece, int16_t fontMode, bool bold,
             const chimei::BitmapFaces& faces = chimei::BitmapFaces::installed()) {
    QImage strip(37, 40, QImage::Format_RGB32);
    strip.fill(kBack);
    chimei::DotCanvas canvas(faces);
    canvas.drawDot16(strip, 2, 0, *cp932::encode(piece), {fontMode, bold, kFore});
    return strip;
}

// Encodes the piece just as `drawn` does, so that `faceFileKey` is asked about the same bytes that
// were printed.
chimei::GlyphPlan planOf(const QString& piece, int16_t fontMode) {
    return chimei::planGlyph(*cp932::encode(piece), fontMode);
}

}  // namespace

// Most tests here look at a piece from two sides: the dots that `drawn` leaves on a strip, and the
// file name that `faceFileKey` reports for its plan. The dots alone would not say which file they
// came from, and the name alone would not show that it was used.
class BitmapFaceTest : public QObject {
    Q_OBJECT

  private slots:
    void theStripShowsTheFacesBitmap_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("fontMode");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QList<int>>("codes");  // JIS X 0208 row and cell, or JIS X 0201 bytes
        // A JIS X 0208 code is the row and the cell, each with 0x20 added: 0x3158 is row 0x31 -
        // 0x20 = 17, cell 0x58 - 0x20 = 56.
        QTest::newRow("Gothic 駅") << "shnmk16.pcf.gz" << u"駅"_qs << 0 << false << QList{0x3158};
        QTest::newRow("Gothic 総") << "shnmk16.pcf.gz" << u"総"_qs << 0 << false << QList{0x416D};
        QTest::newRow("Gothic kanji, FontMode 2")
            << "shnmk16.pcf.gz" << u"館"_qs << 2 << false << QList{0x345B};
        // Modes 3 and 4 mix the faces by kind of character, so each has a Gothic and a Mincho row
        // here: 3 prints kana in Gothic and kanji in Mincho, 4 prints full-width letters in Gothic
        // and kana in Mincho.
        QTest::newRow("Gothic kana, FontMode 3")
            << "shnmk16.pcf.gz" << u"あ"_qs << 3 << false << QList{0x2422};
        QTest::newRow("Gothic full-width letter, FontMode 4")
            << "shnmk16.pcf.gz" << u"Ａ"_qs << 4 << false << QList{0x2341};
        // A mode outside the known ones must print like mode 0.
        QTest::newRow("Gothic, FontMode out of range")
            << "shnmk16.pcf.gz" << u"院"_qs << -1 << false << QList{0x3121};
        QTest::newRow("Gothic bold 病")
            << "shnmk16b.pcf.gz" << u"病"_qs << 0 << true << QList{0x4942};
        QTest::newRow("Mincho 前")
            << "shnmk16min.pcf.gz" << u"前"_qs << 1 << false << QList{0x4130};
        QTest::newRow("Mincho kanji, FontMode 3")
            << "shnmk16min.pcf.gz" << u"総"_qs << 3 << false << QList{0x416D};
        QTest::newRow("Mincho kana, FontMode 4")
            << "shnmk16min.pcf.gz" << u"カ"_qs << 4 << false << QList{0x252B};
        QTest::newRow("Mincho bold 館")
            << "shnmk16minb.pcf.gz" << u"館"_qs << 1 << true << QList{0x345B};
        QTest::newRow("half-width AB")
            << "shnm8x16r.pcf.gz" << u"AB"_qs << 0 << false << QList{0x41, 0x42};
        // Half-width katakana are single bytes in JIS X 0201, so two of them share a cell just as
        // two letters do.
        QTest::newRow("half-width kana ｱﾝ")
            << "shnm8x16r.pcf.gz" << u"ｱﾝ"_qs << 0 << false << QList{0xB1, 0xDD};
        QTest::newRow("half-width under Mincho")  // the half-width face has no Mincho
            << "shnm8x16r.pcf.gz" << u"AB"_qs << 1 << false << QList{0x41, 0x42};
        QTest::newRow("half-width bold AB")
            << "shnm8x16rb.pcf.gz" << u"AB"_qs << 0 << true << QList{0x41, 0x42};
    }

    void theStripShowsTheFacesBitmap() {
        QFETCH(QString, file);
        QFETCH(QString, piece);
        QFETCH(int, fontMode);
        QFETCH(bool, bold);
        QFETCH(QList<int>, codes);
        const ReferenceFace face(file);
        QVERIFY2(face.isOpen(), qPrintable(file + u" missing: install xfonts-shinonome"_qs));
        const std::optional<Dots> expected = face.cell(codes);
        QVERIFY(expected);
        // A blank reference would match a blank strip, so the expected cell must have a fair
        // number of dots.
        QVERIFY(count(*expected) > 10);
        const Dots shown = dotsOf(drawn(piece, static_cast<int16_t>(fontMode), bold));
        QVERIFY2(shown == *expected,
                 qPrintable(picture(shown) + u"\nwanted"_qs + picture(*expected)));
        QCOMPARE(chimei::faceFileKey(planOf(piece, static_cast<int16_t>(fontMode)), bold), file);
    }

    // Brackets and arrows have to follow the direction of vertical writing, so their upright
    // bitmaps are turned before printing.
    void aTurnedPieceIsItsBitmapTransposed_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("fontMode");
        QTest::addColumn<int>("code");
        QTest::newRow("（ Gothic") << "shnmk16.pcf.gz" << u"（"_qs << 0 << 0x214A;
        QTest::newRow("「 Mincho") << "shnmk16min.pcf.gz" << u"「"_qs << 1 << 0x2156;
        QTest::newRow("→ Gothic") << "shnmk16.pcf.gz" << u"→"_qs << 0 << 0x222A;
        QTest::newRow("【 Mincho") << "shnmk16min.pcf.gz" << u"【"_qs << 1 << 0x215A;
    }

    void aTurnedPieceIsItsBitmapTransposed() {
        QFETCH(QString, file);
        QFETCH(QString, piece);
        QFETCH(int, fontMode);
        QFETCH(int, code);
        const ReferenceFace face(file);
        QVERIFY(face.isOpen());
        const std::optional<Dots> upright = face.cell({code});
        QVERIFY(upright);
        // A glyph symmetric about the diagonal would pass the next check even if it were never
        // turned.
        QVERIFY(transposed(*upright) != *upright);  // a transposition that shows
        const Dots shown = dotsOf(drawn(piece, static_cast<int16_t>(fontMode), false));
        QVERIFY2(shown == transposed(*upright), qPrintable(picture(shown)));
    }

    void theFullStopAndShinKeepTheirPlaces() {
        // 。 goes from the lower left of a horizontal cell to the upper right; 申 under
        // FontMode 0 one dot right. The bitmap moves with its cell.
        const ReferenceFace gothic(u"shnmk16.pcf.gz"_qs);
        QVERIFY(gothic.isOpen());
        // Ten right and ten up: a dot at row 13, column 2 of the upright bitmap is expected at row
        // 3, column 12. Rows that would go above the cell are cut off by `cell`.
        QCOMPARE(dotsOf(drawn(u"。"_qs, 0, false)), *gothic.cell({0x2123}, 10, -10));
        QCOMPARE(dotsOf(drawn(u"申"_qs, 0, false)), *gothic.cell({0x3F3D}, 1, 0));
        // The same character in the same Gothic face, but under FontMode 2 it stays in place, so
        // the shift depends on the mode and not on the face.
        QCOMPARE(dotsOf(drawn(u"申"_qs, 2, false)), *gothic.cell({0x3F3D}, 0, 0));
    }

    void aCharacterOutsideTheBitmapFacesStillDraws_data() {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("fontMode");
        QTest::addColumn<bool>("bold");
        QTest::newRow("① NEC row 13") << u"①"_qs << 0 << false;
        // The long vowel mark is itself in JIS X 0208. What the bitmap faces lack is the vertical
        // stroke that is printed in its place.
        QTest::newRow("ー as 丨, NEC-selected IBM") << u"ー"_qs << 0 << false;
        QTest::newRow("髙, IBM, Mincho bold") << u"髙"_qs << 1 << true;
        QTest::newRow("Ⅲ, NEC row 13, Mincho") << u"Ⅲ"_qs << 1 << false;
    }

    void aCharacterOutsideTheBitmapFacesStillDraws() {
        // Printed by the outline face, exactly as it is when no bitmap face is installed.
        QFETCH(QString, piece);
        QFETCH(int, fontMode);
        QFETCH(bool, bold);
        const QTemporaryDir empty;
        // An empty folder gives a set without a single bitmap face, which leaves the outline face
        // as the only source of dots.
        const chimei::BitmapFaces none(empty.path());
        const Dots shown = dotsOf(drawn(piece, static_cast<int16_t>(fontMode), bold));
        // Two blank cells would satisfy the comparison that follows.
        QVERIFY(count(shown) >= 8);
        QCOMPARE(shown, dotsOf(drawn(piece, static_cast<int16_t>(fontMode), bold, none)));
        QCOMPARE(chimei::faceFileKey(planOf(piece, static_cast<int16_t>(fontMode)), bold),
                 u"outline"_qs);
    }

    void withoutTheFacesEveryPieceDrawsInOutline() {
        const QTemporaryDir empty;
        const chimei::BitmapFaces none(empty.path());
        QVERIFY(none.face(chimei::BitmapFaces::File::Gothic) == nullptr);
        // One full-width character, one half-width pair and one turned piece, so that each way of
        // printing is tried without its bitmap.
        for (const QString& piece : {u"駅"_qs, u"AB"_qs, u"（"_qs}) {
            const Dots outline = dotsOf(drawn(piece, 0, false, none));
            QVERIFY2(count(outline) >= 8, qPrintable(piece));
            // Shows that outline and bitmap dots really differ for these pieces. Without that,
            // comparing pictures could not tell which face had printed.
            QVERIFY2(outline != dotsOf(drawn(piece, 0, false)), qPrintable(piece));
            QCOMPARE(chimei::faceFileKey(planOf(piece, 0), false, none), u"outline"_qs);
        }
        // An empty piece prints nothing, so its key is empty and not "outline".
        QCOMPARE(chimei::faceFileKey(planOf(QString(), 0), false, none), QString());
    }

    void facesAreFoundBelowTheFolderCompressedOrNot() {
        QTemporaryDir dir;
        // Two levels down, so the search has to go into subfolders and not just list the top one.
        QVERIFY(QDir(dir.path()).mkpath(u"japanese/16"_qs));
        QVERIFY(QFile::copy(kFontFolder + u"shnmk16min.pcf.gz"_qs,
                            dir.filePath(u"japanese/16/shnmk16min.pcf.gz"_qs)));
        QProcess gunzip;
        // The second face is unpacked directly into the top folder. Redirecting the output has to
        // come before the start of the process.
        gunzip.setStandardOutputFile(dir.filePath(u"shnm8x16r.pcf"_qs));
        gunzip.start(u"gzip"_qs, {u"-dc"_qs, kFontFolder + u"shnm8x16r.pcf.gz"_qs});
        // The file is complete only when gzip has ended, so the faces are looked up after this.
        QVERIFY(gunzip.waitForFinished() && gunzip.exitCode() == 0);

        const chimei::BitmapFaces faces(dir.path());
        QCOMPARE(dotsOf(drawn(u"館"_qs, 1, false, faces)), dotsOf(drawn(u"館"_qs, 1, false)));
        QCOMPARE(dotsOf(drawn(u"AB"_qs, 0, false, faces)), dotsOf(drawn(u"AB"_qs, 0, false)));
        // The key is the name of the file actually found, here without the .gz ending.
        QCOMPARE(chimei::faceFileKey(planOf(u"AB"_qs, 0), false, faces), u"shnm8x16r.pcf"_qs);
        // The bold strikes are not there: their pieces print in outline.
        QCOMPARE(chimei::faceFileKey(planOf(u"館"_qs, 1), true, faces), u"outline"_qs);
    }

    void aFileOfAnotherCharacterSetIsPassedOver() {
        // The half-width face of Latin-1 under the name of the JIS X 0201 one.
        QTemporaryDir dir;
        QVERIFY(QFile::copy(kFontFolder + u"shnm8x16a.pcf.gz"_qs,
                            dir.filePath(u"shnm8x16r.pcf.gz"_qs)));
        const chimei::BitmapFaces faces(dir.path());
        // The name fits but the content does not, so the file must be turned down for the
        // character set it declares.
        QVERIFY(faces.face(chimei::BitmapFaces::File::HalfWidth) == nullptr);
        // In Latin-1 the byte 0xB1 is the plus-minus sign, which would be printed for this kana if
        // the file were accepted.
        QCOMPARE(chimei::faceFileKey(planOf(u"ｱ"_qs, 0), false, faces), u"outline"_qs);
    }

    void theControlPrintsInTheFaceItsPropertiesChoose() {
        // Bold Mincho through the control's own FontMode and FontBold, one cell at top 80.
        const ReferenceFace face(u"shnmk16minb.pcf.gz"_qs);
        QVERIFY(face.isOpen());
        ChimeiCtl_A control;
        // The properties come first because `SetChimei` prints with the values in force at that
        // moment.
        control.SetFontMode(1);
        control.SetFontBold(true);
        control.SetChimei(u"館"_qs);
        // A single cell sits in the middle of the 192-pixel strip: (192 - 32) / 2 = 80.
        QCOMPARE(dotsOf(control.StripImage(), 2, 80), *face.cell({0x345B}));
    }
};

QTEST_MAIN(BitmapFaceTest)
#include "bitmap_face_test.moc"
