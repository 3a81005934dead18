/*
 * Checks that ticket plug-in texts are read into a record, company names, a comment and drawing
 * elements, or are refused with a line number and a reason. readTicketPlugin takes bytes and
 * serves the syntax, value, limit and encoding tests, while loadTicketPlugin takes a path and
 * serves the samples and the tests on real files. Tables of cases feed parameterised tests, whose
 * bodies compare the returned PluginRead with the case. Many expected line numbers rest on the
 * length of kInfo (8 lines) and kBarcodeInfo (13 lines), so a line added to either shifts them.
 * Bodies check valid() before they dereference plugin.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <variant>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/cp932.h"
#include "tests/board/qstring_printer.h"
#include "tests/ticket/plugin_texts.h"
#include "ticket/plugin_reader.h"

namespace {

using namespace ticket;
using plugin_texts::kBarcodeInfo;
using plugin_texts::kInfo;
using plugin_texts::withInfo;

// HAKOBE_SAMPLE_DIR has to expand to a string literal, because it is joined to "/ticket/" at
// compile time.
QString sample(const char* name) {
    return QStringLiteral(HAKOBE_SAMPLE_DIR "/ticket/") + QString::fromUtf8(name);
}

// -- Plug-ins that load --------------------------------------------------------------------

struct SampleCase {
    // File name inside the sample folder; it also becomes the test's name and its printed form.
    const char* file;
    // Fourteen numbers in the order of the record's fields. The last is the number of companies,
    // which is counted from the names and not written as a key, so it must agree with the list
    // below.
    PlginInfo info;
    QStringList companies;
    size_t elements;
    // Only the beginning of the comment is compared, so the rest of a sample's comment can change
    // without touching this table.
    const char* commentStart;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SampleCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const SampleCase& c, std::ostream* out) { *out << c.file; }

class Sample : public ::testing::TestWithParam<SampleCase> {};

// Goes through the whole path from disk to parsed plug-in. The company count inside info and the
// list of names are compared separately, so a count that disagrees with the list shows up.
TEST_P(Sample, LoadsWithItsDeclaredValues) {
    const SampleCase& c = GetParam();
    const PluginRead read = loadTicketPlugin(sample(c.file));
    // A fatal check: the lines below dereference read.plugin, which must not happen after a
    // refusal.
    ASSERT_TRUE(read.valid()) << read.error().toStdString();
    EXPECT_EQ(read.plugin->info.values(), c.info.values());
    EXPECT_EQ(read.plugin->companies, c.companies);
    EXPECT_EQ(read.plugin->elements.size(), c.elements);
    EXPECT_TRUE(read.plugin->comment.startsWith(QString::fromUtf8(c.commentStart)))
        << read.plugin->comment.toStdString();
    // A successful read leaves the error text empty, without even a line prefix.
    EXPECT_EQ(read.error(), QString());
}

// Only barcode.4SP declares barcodes (its eighth number is 1), and it alone has numbers other than
// zero in the five barcode fields that follow. The other two samples show those fields staying 0.
INSTANTIATE_TEST_SUITE_P(
    Samples, Sample,
    ::testing::Values(
        SampleCase{"simple.4SP",
                   {0, 96, 116, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                   {},
                   7,
                   "はこべ標準整理券\n整理券番号と乗車日"},
        SampleCase{"barcode.4SP",
                   {0, 220, 112, 1, 1, 1, 1, 1, 1, 999, 0, 1, 150, 3},
                   {QStringLiteral("はこべ交通"), QStringLiteral("ハコベ市営バス"),
                    QStringLiteral("はこべ観光バス")},
                   14,
                   "はこべ交通 バーコード付き整理券\n"},
        // Written in Shift-JIS: the names and the comment come out as the same characters.
        SampleCase{"shiei_sjis.4SP",
                   {0, 100, 116, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1},
                   {QStringLiteral("ハコベ市営バス")},
                   7,
                   "ハコベ市営バス 整理券\n乗車停留所・系統番号・乗車日を印字します。\n～ "}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so the dot
        // has to go: "simple.4SP" becomes "simple_4SP".
        QString name = QString::fromUtf8(info.param.file);
        return name.replace(u'.', u'_').toStdString();
    });

// Uses values at the edges: 16 and 1000 are the smallest and largest preview sizes, and route_max
// and stop_from sit at the two ends of a signed 32-bit integer. The two name lines give the final
// 2 in the expected record, though no key states it.
TEST(PluginReader, TakesEveryFieldOfInfoAndCountsTheCompanies) {
    const PluginRead read = readTicketPlugin(
        "[info]\n"
        "reserved = -7\n"
        "preview_width = 16\n"
        "preview_height = 1000\n"
        "print_date = 1\n"
        "print_time = 2\n"
        "print_route = -1\n"
        "print_chimei = 0\n"
        "print_barcode = 1\n"
        "barcode_count = 2\n"
        "route_max = 2147483647\n"
        "barcode_route_mode = 1\n"
        "stop_from = -2147483648\n"
        "stop_to = 40\n"
        "[companies]\n"
        "name = はこべ交通\n"
        "name = ハコベ市営バス\n");
    ASSERT_TRUE(read.valid()) << read.error().toStdString();
    // Flags other than 0 and 1 are kept as written; only the options list reads them.
    const PlginInfo expected{-7, 16, 1000, 1, 2, -1, 0, 1, 2, INT32_MAX, 1, INT32_MIN, 40, 2};
    EXPECT_EQ(read.plugin->info, expected);
}

// kInfo says print_barcode = 0 and omits the five barcode keys and "reserved". None of them is
// then required, and each comes out as 0. Sections that are absent give an empty list and an empty
// comment.
TEST(PluginReader, LeavesTheBarcodeFieldsZeroWhenBarcodesAreNotPrinted) {
    const PluginRead read = readTicketPlugin(kInfo);
    ASSERT_TRUE(read.valid()) << read.error().toStdString();
    const PlginInfo expected{0, 100, 60, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(read.plugin->info, expected);
    EXPECT_TRUE(read.plugin->companies.isEmpty());
    EXPECT_EQ(read.plugin->comment, QString());
}

// Each "line" key adds one line, and the breaks go between them, so the empty second line leaves
// two breaks in a row. Blanks around an unquoted value are dropped, while quotes keep them and are
// themselves removed. Inside the quotes ";", "#" and "=" are plain text.
TEST(PluginReader, JoinsTheCommentLinesAndKeepsQuotedBlanks) {
    const PluginRead read =
        readTicketPlugin(withInfo("[comment]\n"
                                  "line = 一行目\n"
                                  "line =\n"
                                  "line = \"  字下げ ; # = も文字 \"\n"
                                  "[companies]\n"
                                  "name = \" はこべ交通\"\n"));
    ASSERT_TRUE(read.valid()) << read.error().toStdString();
    EXPECT_EQ(read.plugin->comment, QStringLiteral("一行目\n\n  字下げ ; # = も文字 "));
    EXPECT_EQ(read.plugin->companies, QStringList{QStringLiteral(" はこべ交通")});
}

TEST(PluginReader, ReadsLineBreaksOfEveryKindAndSkipsCommentsAndBlankLines) {
    // The text is written with "\n" and then converted, so the three passes differ in nothing but
    // the line break. The lone "\r" must end a line too, or the whole text would be a single line.
    for (const char* newline : {"\n", "\r\n", "\r"}) {
        // Covers a comment indented by blanks, an empty line, the second comment sign and a key
        // indented by a tab.
        QByteArray text = kInfo + "  ; a comment\n\n# another\n[companies]\n\tname = 甲\n";
        text.replace("\n", newline);
        const PluginRead read = readTicketPlugin(text);
        ASSERT_TRUE(read.valid()) << read.error().toStdString();
        EXPECT_EQ(read.plugin->companies, QStringList{QStringLiteral("甲")});
    }
}

// Several numbers sit on their limits: -1000 and 2000 for coordinates, 1 and 2000 for a box side,
// 400 for a font size and 50 for a line width. Sections of different kinds share one list, so the
// index of an element is its place in the file.
TEST(PluginReader, KeepsTheElementsInTheirOrderWithTheirSettings) {
    const PluginRead read =
        readTicketPlugin(kBarcodeInfo +
                         "[rect]\nbox = 0, 0, 100, 60\nfill = 1\n"
                         "width = 3\nradius = 5\ncolor = red\n"
                         "[text]\nbox = -1000, 2000, 1, 2000\nvalue = 券\n"
                         "size = 400\nface = mincho\nbold = 1\n"
                         "align = right\ncolor = white\n"
                         "[line]\nfrom = 1, 2\nto = 3, 4\nwidth = 50\n"
                         "style = dashed\n"
                         "[barcode]\nbox = 5, 6, 70, 8\ndata = {route:3}-{seiri}\n");
    ASSERT_TRUE(read.valid()) << read.error().toStdString();
    const std::vector<Element>& e = read.plugin->elements;
    // Fatal, since the lines below index four elements. std::get then checks the kind as well: it
    // throws when the variant holds another type.
    ASSERT_EQ(e.size(), 4u);

    const auto& rect = std::get<RectElement>(e[0]);
    EXPECT_EQ(rect.box, QRect(0, 0, 100, 60));
    EXPECT_TRUE(rect.fill);
    EXPECT_EQ(rect.width, 3);
    EXPECT_EQ(rect.radius, 5);
    // Colour names turn into ARGB values with full opacity, hence the leading FF.
    EXPECT_EQ(rect.color, 0xFFD00000u);

    const auto& text = std::get<TextElement>(e[1]);
    EXPECT_EQ(text.box, QRect(-1000, 2000, 1, 2000));
    EXPECT_EQ(text.size, 400);
    EXPECT_EQ(text.face, Face::Mincho);
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.align, Align::Right);
    EXPECT_EQ(text.color, 0xFFFFFFFFu);

    const auto& line = std::get<LineElement>(e[2]);
    EXPECT_EQ(line.from, QPoint(1, 2));
    EXPECT_EQ(line.to, QPoint(3, 4));
    EXPECT_EQ(line.width, 50);
    EXPECT_TRUE(line.dashed);

    const auto& barcode = std::get<BarcodeElement>(e[3]);
    EXPECT_EQ(barcode.box, QRect(5, 6, 70, 8));
    // The template is checked by expanding it instead of by looking at its parsed form. {route:3}
    // pads 7 with zeros to "007", the hyphen is copied, and {seiri} without a width gives "12".
    TicketValues values;
    values.route = 7;
    values.seiriNum = 12;
    EXPECT_EQ(expandTemplate(barcode.data, values, {}), QStringLiteral("007-12"));
}

// Gives each element nothing but its required keys. "value =" counts as present although it is
// empty, so the text element is accepted.
TEST(PluginReader, GivesElementsTheirDefaults) {
    const PluginRead read = readTicketPlugin(
        withInfo("[text]\nbox = 0, 0, 10, 10\nvalue =\n[line]\nfrom = 0, 0\nto = 1, 1\n"
                 "[rect]\nbox = 0, 0, 5, 5\n"));
    ASSERT_TRUE(read.valid()) << read.error().toStdString();
    const auto& text = std::get<TextElement>(read.plugin->elements[0]);
    EXPECT_EQ(text.size, 12);
    EXPECT_EQ(text.face, Face::Gothic);
    EXPECT_FALSE(text.bold);
    EXPECT_EQ(text.align, Align::Left);
    EXPECT_EQ(text.color, 0xFF000000u);
    const auto& line = std::get<LineElement>(read.plugin->elements[1]);
    EXPECT_EQ(line.width, 1);
    EXPECT_FALSE(line.dashed);
    const auto& rect = std::get<RectElement>(read.plugin->elements[2]);
    EXPECT_FALSE(rect.fill);
    EXPECT_EQ(rect.width, 1);
    EXPECT_EQ(rect.radius, 0);
}

// -- Plug-ins that are refused, each at its line ---------------------------------------------

struct Refusal {
    const char* name;
    // The complete input, held as bytes because the reader works out the encoding itself.
    QByteArray text;
    int line;            // 0: the file as a whole
    const char* reason;  // a part of the reason
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }

class Refused : public ::testing::TestWithParam<Refusal> {};

// Shared by the three tables below. It compares the line exactly but only looks for a part of the
// reason, so a table entry can leave out the tail of a message.
TEST_P(Refused, AtItsLineWithTheReason) {
    const Refusal& r = GetParam();
    const PluginRead read = readTicketPlugin(r.text);
    ASSERT_FALSE(read.valid());
    // unreadable is kept for files that could not be read at all; a text with a mistake in it must
    // not set it.
    EXPECT_FALSE(read.unreadable);
    EXPECT_EQ(read.problem.line, r.line) << read.error().toStdString();
    EXPECT_TRUE(read.problem.reason.contains(QString::fromUtf8(r.reason)))
        << read.problem.reason.toStdString();
    const QString expected = r.line > 0
                                 ? QStringLiteral("%1行目: ").arg(r.line) + read.problem.reason
                                 : read.problem.reason;
    EXPECT_EQ(read.error(), expected);
}

// One valid line, used once where a box is needed and twice where a duplicate key is wanted.
const QByteArray kBox = "box = 0, 0, 10, 10\n";

INSTANTIATE_TEST_SUITE_P(
    Structure, Refused,
    ::testing::Values(
        Refusal{"EmptyFile", "", 0, "[info] セクションがありません"},
        Refusal{"OnlyComments", "; nothing\n\n# here\n", 0, "[info] セクションがありません"},
        Refusal{"KeyBeforeAnySection", "preview_width = 100\n" + kInfo, 1,
                "セクションの前にキー「preview_width」"},
        Refusal{"UnknownSection", kInfo + "[picture]\n", 9, "不明なセクション [picture]"},
        Refusal{"SectionNamesAreLowerCase", "[INFO]\n", 1, "不明なセクション [INFO]"},
        Refusal{"UnclosedHeader", kInfo + "[text\n", 9, "「]」で閉じられていない"},
        Refusal{"CommentAfterHeader", kInfo + "[companies] ; 社名\n", 9, "「]」で閉じられていない"},
        Refusal{"InfoTwice", kInfo + kInfo, 9, "[info] は一つしか書けません"},
        Refusal{"CommentTwice", kInfo + "[comment]\n[comment]\n", 10,
                "[comment] は一つしか書けません"},
        Refusal{"CompaniesTwice", "[companies]\n" + kInfo + "[companies]\n", 10,
                "[companies] は一つしか書けません"},
        Refusal{"NotKeyAndValue", kInfo + "[comment]\nこんにちは\n", 10,
                "「キー = 値」の形になっていません"},
        Refusal{"UnknownInfoKey", kInfo + "corp_count = 2\n", 9,
                "[info] に不明なキー「corp_count」"},
        Refusal{"KeysAreCaseSensitive", "[info]\nPreview_Width = 100\n", 2,
                "不明なキー「Preview_Width」"},
        Refusal{"DuplicateInfoKey", kInfo + "print_date = 0\n", 9,
                "キー「print_date」が重複しています"},
        Refusal{"DuplicateElementKey", kInfo + "[text]\n" + kBox + kBox, 11,
                "キー「box」が重複しています"},
        Refusal{"UnknownCommentKey", kInfo + "[comment]\ntext = あ\n", 10,
                "[comment] に不明なキー「text」"},
        Refusal{"UnknownCompanyKey", kInfo + "[companies]\ncorp = あ\n", 10,
                "[companies] に不明なキー「corp」"},
        Refusal{"KeyOfAnotherElement", kInfo + "[line]\nsize = 10\n", 10,
                "[line] に不明なキー「size」"},
        Refusal{"MissingInfoKeys", "; 社名だけ\n[info]\npreview_width = 100\nprint_time = 0\n", 2,
                "[info] に必要なキーがありません: preview_height, print_date, print_route, "
                "print_chimei, print_barcode"},
        Refusal{"MissingInfoKeysBeforeNextSection",
                "[info]\npreview_width = 100\n[companies]\nname = 甲\n", 1, "preview_height"},
        Refusal{"MissingBarcodeKeys",
                "[info]\npreview_width = 100\npreview_height = 60\nprint_date = 1\n"
                "print_time = 0\nprint_route = 0\nprint_chimei = 0\nprint_barcode = 1\n"
                "route_max = 99\n",
                1,
                "[info] に必要なキーがありません: barcode_count, barcode_route_mode, stop_from, "
                "stop_to"},
        Refusal{"MissingTextKeys", kInfo + "[text]\nsize = 10\n[line]\n", 9,
                "[text] に必要なキーがありません: box, value"},
        Refusal{"MissingLineKeyAtEnd", kInfo + "; 線\n[line]\nfrom = 0, 0\n", 10,
                "[line] に必要なキーがありません: to"},
        Refusal{"MissingBarcodeData", kBarcodeInfo + "[barcode]\n" + kBox, 14,
                "[barcode] に必要なキーがありません: data"},
        Refusal{"BarcodeWithoutDeclaringBarcodes",
                kInfo + "[barcode]\n" + kBox + "data = {seiri}\n", 9,
                "バーコードを印字しないプラグイン"},
        Refusal{"BarcodeBeforeAnInfoWithoutBarcodes", "[barcode]\n" + kBox + "data = 1\n" + kInfo,
                1, "バーコードを印字しないプラグイン"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Values, Refused,
    ::testing::Values(
        Refusal{"PreviewTooNarrow", "[info]\npreview_width = 15\n", 2,
                "「preview_width」は 16 から 1000 まで"},
        Refusal{"PreviewTooTall", "[info]\npreview_height = 1001\n", 2,
                "「preview_height」は 16 から 1000 まで"},
        Refusal{"PreviewHuge", "[info]\npreview_width = 999999999999999999999999\n", 2,
                "「preview_width」は 16 から 1000 まで"},
        Refusal{"NotAnInteger", "[info]\nprint_date = yes\n", 2,
                "「print_date」の値「yes」は整数ではありません"},
        Refusal{"FullWidthDigits", "[info]\nprint_date = １\n", 2, "整数ではありません"},
        Refusal{"DecimalPoint", "[info]\nprint_date = 1.0\n", 2, "整数ではありません"},
        Refusal{"FlagPast32Bits", "[info]\nprint_date = 2147483648\n", 2,
                "「print_date」は -2147483648 から 2147483647 まで"},
        Refusal{"FontTooSmall", kInfo + "[text]\nsize = 3\n", 10, "「size」は 4 から 400 まで"},
        Refusal{"FontTooLarge", kInfo + "[text]\nsize = 401\n", 10, "「size」は 4 から 400 まで"},
        Refusal{"CoordinateTooSmall", kInfo + "[rect]\nbox = -1001, 0, 10, 10\n", 10,
                "「box」の座標は -1000 から 2000 まで"},
        Refusal{"CoordinateTooLarge", kInfo + "[line]\nfrom = 0, 2001\n", 10,
                "「from」の座標は -1000 から 2000 まで"},
        Refusal{"EmptyBox", kInfo + "[rect]\nbox = 0, 0, 0, 10\n", 10,
                "「box」の幅と高さは 1 から 2000 まで"},
        Refusal{"BoxOfThree", kInfo + "[rect]\nbox = 0, 0, 10\n", 10,
                "「box」は「x, y, 幅, 高さ」の 4 つの整数"},
        Refusal{"PointOfThree", kInfo + "[line]\nto = 0, 0, 1\n", 10,
                "「to」は「x, y」の 2 つの整数"},
        Refusal{"LineTooWide", kInfo + "[line]\nwidth = 51\n", 10, "「width」は 1 から 50 まで"},
        Refusal{"UnknownFace", kInfo + "[text]\nface = ゴシック\n", 10,
                "「face」は gothic、mincho のどれか"},
        Refusal{"UnknownAlign", kInfo + "[text]\nalign = middle\n", 10,
                "「align」は left、center、right のどれか"},
        Refusal{"UnknownColour", kInfo + "[rect]\ncolor = blue\n", 10,
                "「color」は black、red、white のどれか"},
        Refusal{"BoldTwo", kInfo + "[text]\nbold = 2\n", 10, "「bold」は 0 か 1"},
        Refusal{"UnknownStyle", kInfo + "[line]\nstyle = dotted\n", 10,
                "「style」は solid、dashed のどれか"},
        Refusal{"EmptyCompanyName", kInfo + "[companies]\nname = 甲\nname =\n", 11, "社名が空です"},
        Refusal{"CompanyNameTooLong",
                kInfo + "[companies]\nname = " + QString(65, QChar(0x4E59)).toUtf8() + "\n", 10,
                "社名が長すぎます（64 文字まで）"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Placeholders, Refused,
    ::testing::Values(
        Refusal{"UnknownPlaceholder", kInfo + "[text]\nvalue = {stop}\n", 10,
                "不明な差し込み「{stop}」"},
        Refusal{"UpperCasePlaceholder", kInfo + "[text]\nvalue = {SEIRI}\n", 10,
                "不明な差し込み「{SEIRI}」"},
        Refusal{"UnclosedBrace", kInfo + "[text]\nvalue = 券 {seiri\n", 10,
                "「{」が「}」で閉じられていません"},
        Refusal{"LoneClosingBrace", kInfo + "[text]\nvalue = 券}\n", 10, "「}}」と書いて"},
        Refusal{"WidthOfAText", kInfo + "[text]\nvalue = {corp:2}\n", 10,
                "「{corp:2}」は数値ではないので桁数を指定できません"},
        Refusal{"WidthZero", kInfo + "[text]\nvalue = {seiri:0}\n", 10,
                "「{seiri:0}」の桁数は 1 から 10 まで"},
        Refusal{"WidthEleven", kInfo + "[text]\nvalue = {seiri:11}\n", 10, "桁数は 1 から 10"},
        Refusal{"WidthNotANumber", kInfo + "[text]\nvalue = {seiri:x}\n", 10, "桁数は 1 から 10"},
        Refusal{"LetterInBarcode", kBarcodeInfo + "[barcode]\ndata = 12A\n", 15,
                "バーコードに使えない文字「A」"},
        Refusal{"StopNameInBarcode", kBarcodeInfo + "[barcode]\ndata = {chimei}\n", 15,
                "バーコードには数値の差し込みしか使えません"}),
    [](const auto& info) { return std::string(info.param.name); });

// -- Limits, at and past each -------------------------------------------------------------

QByteArray repeated(const QByteArray& part, int count) {
    QByteArray out;
    for (int k = 0; k < count; ++k) out += part;
    return out;
}

// Holds both required keys, so a long run of copies can fail on nothing but the number of
// elements.
const QByteArray kLine = "[line]\nfrom = 0, 0\nto = 1, 1\n";  // three lines

TEST(PluginLimits, TakesAsManyElementsAsAllowedAndRefusesTheNext) {
    const PluginRead full = readTicketPlugin(withInfo(repeated(kLine, kMaxElements)));
    ASSERT_TRUE(full.valid()) << full.error().toStdString();
    EXPECT_EQ(full.plugin->elements.size(), size_t(kMaxElements));

    const PluginRead over = readTicketPlugin(withInfo(repeated(kLine, kMaxElements + 1)));
    ASSERT_FALSE(over.valid());
    EXPECT_EQ(over.problem.line, 8 + 3 * kMaxElements + 1);
    EXPECT_EQ(over.problem.reason, QStringLiteral("描画要素が多すぎます（256 個まで）"));
}

// Every name has the greatest allowed length as well, so both limits are reached together. The
// character takes three bytes in UTF-8, which shows that characters are counted and not bytes.
TEST(PluginLimits, TakesAsManyCompaniesAsAllowedAndRefusesTheNext) {
    const QByteArray name =
        "name = " + QString(kMaxCompanyCharacters, QChar(0x7532)).toUtf8() + "\n";
    const PluginRead full =
        readTicketPlugin(withInfo("[companies]\n" + repeated(name, kMaxCompanies)));
    ASSERT_TRUE(full.valid()) << full.error().toStdString();
    EXPECT_EQ(full.plugin->companies.size(), kMaxCompanies);
    // The count in the record has to follow the list up to the limit.
    EXPECT_EQ(full.plugin->info.CorpCount, kMaxCompanies);

    const PluginRead over =
        readTicketPlugin(withInfo("[companies]\n" + repeated(name, kMaxCompanies + 1)));
    ASSERT_FALSE(over.valid());
    EXPECT_EQ(over.problem.line, 9 + kMaxCompanies + 1);
    EXPECT_EQ(over.problem.reason, QStringLiteral("社名が多すぎます（64 社まで）"));
}

// With a limit of 64 such a name has 128 UTF-16 units, so comparing QString::size() with the limit
// would refuse it.
TEST(PluginLimits, CountsACharacterOutsideTheBasicPlaneOnce) {
    const QString wide = QString::fromUcs4(U"𠮷");  // two UTF-16 units
    const QByteArray name = "name = " + wide.repeated(kMaxCompanyCharacters).toUtf8() + "\n";
    const PluginRead read = readTicketPlugin(withInfo("[companies]\n" + name));
    ASSERT_TRUE(read.valid()) << read.error().toStdString();
}

TEST(PluginLimits, TakesACommentUpToItsLengthWithTheLineBreaks) {
    // 4095 characters in two lines and the break between them.
    const QByteArray a = "line = " + QByteArray(2000, 'a') + "\n";
    // The text is split over two lines because a single one would come close to the limit on the
    // line itself, which is tested separately. The sum is 2000 + 1 + 2094.
    const QByteArray b = "line = " + QByteArray(2094, 'b') + "\n";
    const PluginRead full = readTicketPlugin(withInfo("[comment]\n" + a + b));
    ASSERT_TRUE(full.valid()) << full.error().toStdString();
    EXPECT_EQ(full.plugin->comment.size(), 4095);

    // An empty third line adds only its break, which takes the comment from 4095 to exactly 4096
    // characters.
    const PluginRead exact = readTicketPlugin(withInfo("[comment]\n" + a + b + "line =\n"));
    ASSERT_TRUE(exact.valid()) << exact.error().toStdString();
    EXPECT_EQ(exact.plugin->comment.size(), kMaxCommentCharacters);

    const PluginRead over = readTicketPlugin(withInfo("[comment]\n" + a + b + "line = c\n"));
    ASSERT_FALSE(over.valid());
    EXPECT_EQ(over.problem.line, 12);
    EXPECT_EQ(over.problem.reason, QStringLiteral("コメントが長すぎます（4096 文字まで）"));
}

TEST(PluginLimits, TakesALineOfTheLongestLengthAndRefusesALongerOne) {
    const QByteArray prefix = "line = ";
    // The prefix has 7 bytes, which leaves 4089 for the value. The line break is not counted. The
    // comment of 4089 characters stays below its own limit, so the length of the line alone
    // decides.
    const QByteArray longest = prefix + QByteArray(4096 - prefix.size(), 'x');
    EXPECT_TRUE(readTicketPlugin(withInfo("[comment]\n" + longest + "\n")).valid());
    const PluginRead over = readTicketPlugin(withInfo("[comment]\n" + longest + "x\n"));
    ASSERT_FALSE(over.valid());
    EXPECT_EQ(over.problem.line, 10);
    EXPECT_EQ(over.problem.reason, QStringLiteral("行が長すぎます（4096 バイトまで）"));
}

// -- Encodings and bytes that are not text ------------------------------------------------

TEST(PluginEncoding, ReadsShiftJisWhenTheBytesAreNotUtf8) {
    // In Shift-JIS the second byte of 表 is 0x5C, the ASCII backslash, so this name would come out
    // wrong if bytes were taken for characters one by one.
    const QString names = QStringLiteral("[companies]\nname = ハコベ市営バス\nname = ～表～\n");
    // kInfo is plain ASCII and has the same bytes in both encodings, so only the names need
    // encoding.
    const PluginRead read = readTicketPlugin(withInfo(*cp932::encode(names)));
    ASSERT_TRUE(read.valid()) << read.error().toStdString();
    EXPECT_EQ(read.plugin->companies,
              (QStringList{QStringLiteral("ハコベ市営バス"), QStringLiteral("～表～")}));
}

TEST(PluginEncoding, ReadsUtf8WithOrWithoutAByteOrderMark) {
    const QByteArray body = withInfo("[companies]\nname = はこべ交通\n");
    // The mark must be dropped before parsing; left in place it would stand in front of "[info]"
    // and spoil the first header.
    for (const QByteArray& text : {body, "\xEF\xBB\xBF" + body}) {
        const PluginRead read = readTicketPlugin(text);
        ASSERT_TRUE(read.valid()) << read.error().toStdString();
        EXPECT_EQ(read.plugin->companies, QStringList{QStringLiteral("はこべ交通")});
    }
}

// Older editors append a Ctrl-Z: the file ends there, and what follows is never read (here a
// section that would be refused, and a byte that is not text).
TEST(PluginEncoding, EndsAtACtrlZ) {
    const QByteArray utf8 = withInfo("[companies]\nname = はこべ交通\n");
    // The Ctrl-Z rule must hold for both encodings, so a Shift-JIS text is prepared as well.
    const QByteArray shiftJis =
        withInfo(*cp932::encode(QStringLiteral("[companies]\nname = ハコベ市営バス\n")));
    struct Case {
        const char* name;
        QByteArray text;
        QString company;
    };
    // WithoutAFinalLineEnd chops the last "\n", so the Ctrl-Z follows the name directly and must
    // not become part of it. Other control characters make a text unreadable, so this one has to
    // be handled before that check.
    for (const Case& c : {
             Case{"AtTheEnd", utf8 + "\x1A", QStringLiteral("はこべ交通")},
             Case{"WithoutAFinalLineEnd", utf8.chopped(1) + "\x1A", QStringLiteral("はこべ交通")},
             Case{"AfterAMark", "\xEF\xBB\xBF" + utf8 + "\x1A", QStringLiteral("はこべ交通")},
             Case{"ShiftJis", shiftJis + "\x1A", QStringLiteral("ハコベ市営バス")},
             Case{"BeforeMore", utf8 + "\x1A[unknown]\n\x01\xFF\n", QStringLiteral("はこべ交通")},
         }) {
        // Names the case in a failure message, since all of them run inside one test.
        SCOPED_TRACE(c.name);
        const PluginRead read = readTicketPlugin(c.text);
        ASSERT_TRUE(read.valid()) << read.error().toStdString();
        EXPECT_EQ(read.plugin->companies, QStringList{c.company});
    }
}

// Like Refusal, but the reason is the whole message and is compared for equality.
struct BadBytes {
    const char* name;
    QByteArray text;
    int line;
    const char* reason;
};

void PrintTo(const BadBytes& b, std::ostream* out) { *out << b.name; }

class NotText : public ::testing::TestWithParam<BadBytes> {};

// The line is that of the first bad byte, even when the text has other faults: some cases have no
// complete [info], and the bytes are still what is reported.
TEST_P(NotText, IsRefusedAtTheLineOfTheFirstBadByte) {
    const BadBytes& b = GetParam();
    const PluginRead read = readTicketPlugin(b.text);
    ASSERT_FALSE(read.valid());
    EXPECT_EQ(read.problem.line, b.line) << read.error().toStdString();
    EXPECT_EQ(read.problem.reason, QString::fromUtf8(b.reason));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, NotText,
    ::testing::Values(
        BadBytes{"Nul", kInfo + QByteArray("[comment]\nline = a\0b\n", 21), 10,
                 "テキストファイルではありません"},
        BadBytes{"ControlCharacter", kInfo + "\x1B[31m\n", 9, "テキストファイルではありません"},
        BadBytes{"Delete", "[info]\n\x7F\n", 2, "テキストファイルではありません"},
        // A lead byte before a blank: neither a UTF-8 nor a Shift-JIS character.
        BadBytes{"LeadByteBeforeBlank", kInfo + "[companies]\nname = \x82 \n", 10,
                 "UTF-8 としても Shift-JIS としても読めない文字があります"},
        BadBytes{"LeadByteAtLineEnd", kInfo + "; \x88\n", 9,
                 "UTF-8 としても Shift-JIS としても読めない文字があります"},
        BadBytes{"ByteShiftJisDoesNotUse", "; \xFD\n" + kInfo, 1,
                 "UTF-8 としても Shift-JIS としても読めない文字があります"},
        BadBytes{"PairWithoutCharacter", kInfo + "; \x85\x40\n", 9,
                 "UTF-8 としても Shift-JIS としても読めない文字があります"},
        // After a byte-order mark, bytes that are not UTF-8 are damage, not Shift-JIS.
        BadBytes{"MarkedButNotUtf8", "\xEF\xBB\xBF" + kInfo + "; \x82\xA0\n", 9,
                 "UTF-8 として正しくないバイトがあります"},
        BadBytes{"OverlongUtf8AfterMark", "\xEF\xBB\xBF; \xC0\xAF\n", 1,
                 "UTF-8 として正しくないバイトがあります"},
        BadBytes{"SurrogateAfterMark", "\xEF\xBB\xBF; \xED\xA0\x80\n", 1,
                 "UTF-8 として正しくないバイトがあります"}),
    [](const auto& info) { return std::string(info.param.name); });

// -- Files ---------------------------------------------------------------------------------

class PluginFile : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no test writes to a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Replaces a file of the same name, so a test can write twice and each read sees only the
    // latest bytes.
    QString write(const QByteArray& bytes, const QString& name = "plugin.4SP") {
        const QString path = dir.filePath(name);
        plugin_texts::writeFile(path, bytes);
        return path;
    }

    // Each test has its own fixture and so its own folder, which is removed with its contents when
    // the fixture is destroyed.
    QTemporaryDir dir;
};

// In these cases there is no text to blame, so unreadable is set and the message has no line in
// front.
TEST_F(PluginFile, ReportsAFileThatCannotBeReadAtAll) {
    const PluginRead missing = loadTicketPlugin(dir.filePath("none.4SP"));
    EXPECT_FALSE(missing.valid());
    EXPECT_TRUE(missing.unreadable);
    EXPECT_EQ(missing.error(), QStringLiteral("ファイルが見つかりません"));

    const PluginRead folder = loadTicketPlugin(dir.path());
    EXPECT_TRUE(folder.unreadable);
    EXPECT_EQ(folder.error(), QStringLiteral("通常のファイルではありません"));

    const QString locked = write(kInfo, "locked.4SP");
    // An empty set of flags takes away every permission, so that opening the file fails for an
    // ordinary user.
    QFile::setPermissions(locked, QFileDevice::Permissions{});
    if (!QFile(locked).open(QIODevice::ReadOnly)) {  // root reads anything
        const PluginRead read = loadTicketPlugin(locked);
        EXPECT_TRUE(read.unreadable);
        EXPECT_EQ(read.error(), QStringLiteral("ファイルを開けません"));
    }
}

TEST_F(PluginFile, TakesAFileOfTheLargestSizeAndRefusesALargerOne) {
    // Filled up with comment lines, each within the line limit.
    QByteArray text = kInfo;
    // Adds pieces of at most 4000 bytes until the size is exactly kMaxFileBytes. A comment line of
    // n bytes is ";", n - 2 times "x" and "\n", so it needs at least 2 bytes; a single byte left
    // over is filled with a bare line break.
    while (text.size() < kMaxFileBytes) {
        const qsizetype line = std::min<qsizetype>(kMaxFileBytes - text.size(), 4000);
        text += line < 2 ? QByteArray("\n") : ';' + QByteArray(line - 2, 'x') + '\n';
    }
    ASSERT_EQ(text.size(), kMaxFileBytes);
    const PluginRead full = loadTicketPlugin(write(text));
    EXPECT_TRUE(full.valid()) << full.error().toStdString();

    // One byte more is enough to be refused. An empty line is valid in itself, so only the size
    // can be the reason.
    const PluginRead over = loadTicketPlugin(write(text + "\n"));
    EXPECT_FALSE(over.valid());
    // The file exists and can be opened, so being too large counts as a refusal and not as
    // unreadable.
    EXPECT_FALSE(over.unreadable);
    EXPECT_EQ(over.error(), QStringLiteral("ファイルが大きすぎます（262144 バイトまで）"));
}

// A large or senseless input, with a part of the message expected for it.
struct Hostile {
    const char* name;
    // A function and not the bytes themselves, so that megabytes are built only when their test
    // runs and not while the cases are registered.
    std::function<QByteArray()> bytes;
    const char* reason;
};

void PrintTo(const Hostile& h, std::ostream* out) { *out << h.name; }

// Takes the parameter through WithParamInterface because PluginFile already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class HostileFile : public PluginFile, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileFile, IsRefusedQuickly) {
    // Building and writing the file comes before the clock starts, so only the loading is timed.
    const QString path = write(GetParam().bytes());
    const auto start = std::chrono::steady_clock::now();
    const PluginRead read = loadTicketPlugin(path);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(read.valid());
    EXPECT_FALSE(read.unreadable);
    EXPECT_TRUE(read.error().contains(QString::fromUtf8(GetParam().reason)))
        << read.error().toStdString();
    // A wide margin for a slow machine; it catches reading time that grows out of proportion to
    // the input.
    EXPECT_LT(elapsed, std::chrono::seconds(2));
}

// All but the first stay below 262144 bytes, so that the limit they name is reached and not the
// one on file size: 5000 elements of 29 bytes make 145000, 20000 names of 9 bytes make 180000, and
// 10000 comment lines of 23 bytes make 230000.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileFile,
    ::testing::Values(
        Hostile{"TenMegabytes", [] { return withInfo(QByteArray(10 << 20, '\n')); },
                "ファイルが大きすぎます"},
        Hostile{"EndlessLine", [] { return kInfo + "; " + QByteArray(200 << 10, 'x'); },
                "9行目: 行が長すぎます"},
        Hostile{"Binary",
                [] {
                    QByteArray bytes(64 << 10, '\0');
                    for (qsizetype k = 0; k < bytes.size(); ++k) {
                        bytes[k] = static_cast<char>((k * 7919) >> 3);
                    }
                    return bytes;
                },
                "1行目: テキストファイルではありません"},
        Hostile{"ManyElements", [] { return withInfo(repeated(kLine, 5000)); },
                "描画要素が多すぎます"},
        Hostile{"ManyCompanies",
                [] { return withInfo("[companies]\n" + repeated("name = a\n", 20000)); },
                "社名が多すぎます"},
        Hostile{"EndlessComment",
                [] { return withInfo("[comment]\n" + repeated("line = あいうえお\n", 10000)); },
                "コメントが長すぎます"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
