// hakobe-tool ticket, run as the built program.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTime>

#include "tests/board/qstring_printer.h"
#include "tests/ticket/plugin_texts.h"
#include "tests/tool_run.h"

namespace {

using plugin_texts::text;
using plugin_texts::withInfo;

// HAKOBE_SAMPLE_DIR has to be a string literal, because it is joined to the rest of the path at
// compile time.
QString sample(const char* name) {
    return QStringLiteral(HAKOBE_SAMPLE_DIR "/ticket/") + QString::fromUtf8(name);
}

// Puts the subcommand in front, so the tests list only what follows it.
ToolRun ticket(const QStringList& args) { return runHakobeTool(QStringList{"ticket"} + args); }

// The check does not stop the test, since a function that returns a value cannot use ASSERT. With
// no output at all, value(0) gives an empty line and the result is an empty object.
QJsonObject onlyLine(const ToolRun& run) {
    const QByteArrayList lines = run.lines();
    EXPECT_EQ(lines.size(), 1) << run.output.toStdString();
    return QJsonDocument::fromJson(lines.value(0)).object();
}

// A key that is missing or holds something else becomes an empty list.
QStringList strings(const QJsonValue& value) {
    QStringList out;
    for (const QJsonValue& item : value.toArray()) out.append(item.toString());
    return out;
}

class TicketTool : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running without a directory to write to.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        plugin_texts::writeFile(path, bytes);
        return path;
    }

    // Made anew for each test and deleted with its files when the fixture goes.
    QTemporaryDir dir;
};

// The order is checked in the raw bytes, because a parsed QJsonObject keeps its keys sorted and
// would hide it.
TEST_F(TicketTool, DescribesAPluginInTheDocumentedOrder) {
    const ToolRun run = ticket({sample("barcode.4SP")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QByteArray line = run.lines().value(0);
    qsizetype at = -1;
    for (const char* key : {"{\"valid\":", ",\"error\":", ",\"PlginInfo\":", ",\"properties\":",
                            ",\"companies\":", ",\"comment\":"}) {
        const qsizetype next = line.indexOf(key);
        // A missing key gives -1, which is never greater than the position before it, so this
        // fails for an absent key as well as a misplaced one. Starting at -1 lets the first key
        // stand at position 0.
        EXPECT_GT(next, at) << key;
        at = next;
    }

    const QJsonObject described = onlyLine(run);
    // Together with the six keys found above, this rules out any extra one.
    EXPECT_EQ(described.keys().size(), 6);
    EXPECT_TRUE(described["valid"].toBool());
    EXPECT_EQ(described["error"].toString(), QString());
    QList<int> info;
    for (const QJsonValue& v : described["PlginInfo"].toArray()) info.append(v.toInt());
    // 220 and 112 are the size at which this sample is drawn. 999 and 150 come back below as the
    // upper ends of the two printed ranges.
    EXPECT_EQ(info, (QList<int>{0, 220, 112, 1, 1, 1, 1, 1, 1, 999, 0, 1, 150, 3}));
    EXPECT_EQ(strings(described["properties"]),
              (QStringList{
                  QStringLiteral("日付の印字 ---> 可能"),
                  QStringLiteral("時刻の印字 ---> 可能"),
                  QStringLiteral("系統番号の印字 ---> 可能"),
                  QStringLiteral("停名の印字 ---> 可能"),
                  QStringLiteral("バーコード印字 ---> 可能"),
                  QStringLiteral("バーコード本数 ---> 1"),
                  QStringLiteral("バーコード系統方式 ---> 系統番号＋往復フラグ"),
                  QStringLiteral("設定可能な系統範囲 ---> 1 \uFF5E 999"),
                  QStringLiteral("停留所認識範囲 ---> 1 \uFF5E 150"),
                  QStringLiteral("社名切り替え:---> 可能"),
              }));
    EXPECT_EQ(strings(described["companies"]),
              (QStringList{QStringLiteral("はこべ交通"), QStringLiteral("ハコベ市営バス"),
                           QStringLiteral("はこべ観光バス")}));
    // The comment's lines are joined into one string with line breaks between them.
    EXPECT_TRUE(described["comment"].toString().contains(u'\n'));
}

// Escapes and characters outside the basic plane come out as JSON that reads back the same.
TEST_F(TicketTool, WritesEveryCharacterOfTheCommentWhole) {
    // Only the outer pair of quotes belongs to the plug-in's syntax. The inner quotes, the
    // backslash and the tab are plain characters of the comment and have to survive both the
    // reader and the JSON.
    const QString path =
        write("odd.4SP", withInfo("[comment]\nline = \"バス🚌\\ \"quoted\"\tend\"\n"));
    const ToolRun run = ticket({path});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject described = onlyLine(run);
    ASSERT_TRUE(described["valid"].toBool()) << described["error"].toString().toStdString();
    EXPECT_EQ(described["comment"].toString(), QStringLiteral("バス🚌\\ \"quoted\"\tend"));
}

TEST_F(TicketTool, ListsSixPropertiesOfAPluginWithoutBarcodes) {
    const ToolRun run = ticket({sample("shiei_sjis.4SP")});
    ASSERT_EQ(run.exitCode, 0);
    const QJsonObject described = onlyLine(run);
    EXPECT_TRUE(described["valid"].toBool());
    // Four fewer than the ten of barcode.4SP. The company line still has to come last.
    EXPECT_EQ(strings(described["properties"]).size(), 6);
    EXPECT_EQ(strings(described["properties"]).last(), QStringLiteral("社名切り替え:---> 可能"));
    EXPECT_EQ(strings(described["companies"]), QStringList{QStringLiteral("ハコベ市営バス")});
}

TEST_F(TicketTool, ReportsAFileThatIsNoPluginWithItsLine) {
    const QString path = write("bad.4SP", "; 整理券\n[info]\npreview_width = 5000\n");
    const ToolRun run = ticket({path});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output,
              QStringLiteral("{\"valid\":false,\"error\":\"3行目: 「preview_width」は 16 から 1000 "
                             "までで指定してください\",\"PlginInfo\":[0,0,0,0,0,0,0,0,0,0,0,0,0,"
                             "0],\"properties\":[],\"companies\":[],\"comment\":\"\"}\n")
                  .toUtf8());
}

// Unlike a file with faulty content, one that cannot be read gives exit code 1, though the object
// is still printed for the caller.
TEST_F(TicketTool, ReportsAFileThatCannotBeReadAndExitsWithOne) {
    const ToolRun run = ticket({dir.filePath("missing.4SP")});
    EXPECT_EQ(run.exitCode, 1);
    const QJsonObject described = onlyLine(run);
    EXPECT_FALSE(described["valid"].toBool());
    EXPECT_EQ(described["error"].toString(), QStringLiteral("ファイルが見つかりません"));
    EXPECT_EQ(described["PlginInfo"].toArray().size(), 14);
    EXPECT_TRUE(described["properties"].toArray().isEmpty());
}

TEST_F(TicketTool, DrawsTheTicketAtThePreviewSize) {
    const QString png = dir.filePath("ticket.png");
    const ToolRun run =
        ticket({sample("barcode.4SP"), "--seiri", "12", "--corp", "0", "--png", png});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Drawing a picture does not replace the description, which is still printed as a single line.
    EXPECT_EQ(run.lines().size(), 1);
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(220, 112));
}

// Once a picture is asked for, a faulty plug-in means exit code 1 instead of 0. The description
// still goes to the output, and the reason for the missing picture to the errors.
TEST_F(TicketTool, WritesNoPictureOfAFileThatIsNoPlugin) {
    const QString png = dir.filePath("ticket.png");
    const ToolRun run = ticket({write("bad.4SP", "[info]\n"), "--png", png});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(onlyLine(run)["valid"].toBool());
    EXPECT_TRUE(run.errors.contains("no picture written")) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(png));
}

TEST_F(TicketTool, SaysSoWhenThePictureCannotBeWritten) {
    // The plug-in is fine, but the directory none does not exist, so only the saving can fail.
    const ToolRun run = ticket({sample("simple.4SP"), "--png", dir.filePath("none/ticket.png")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("cannot write"));
}

// The ticket drawn with a placeholder and an option is the one drawn with the value written
// into the plug-in.
struct OptionCase {
    const char* name;
    QStringList options;  // none: the default
    QByteArray placeholder;
    QByteArray written;
};

void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

// Adds parameters to TicketTool through WithParamInterface, so the temporary directory and write()
// are still at hand.
class TicketToolOption : public TicketTool, public ::testing::WithParamInterface<OptionCase> {
  protected:
    QImage drawn(const QByteArray& value, const QStringList& options) {
        // Each call gets its own file names, such as p1 and p2. A test draws more than once into
        // one directory, and a picture left from an earlier call must not stand in for one that
        // was not written.
        static int count = 0;
        const QString name = QStringLiteral("p%1").arg(++count);
        const QString plugin = write(name + ".4SP", withInfo("[companies]\nname = 甲\nname = 乙\n" +
                                                             text("0, 0, 100, 60", value)));
        const QString png = dir.filePath(name + ".png");
        const ToolRun run = ticket(QStringList{plugin, "--png", png} + options);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // Images in different formats do not compare equal, so both are brought to one format
        // whatever the PNG was loaded as.
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(TicketToolOption, ReachesTheTicket) {
    const OptionCase& c = GetParam();
    const QImage withOption = drawn(c.placeholder, c.options);
    // Two pictures that both failed to load would be equal, so this has to be checked as well.
    EXPECT_FALSE(withOption.isNull());
    EXPECT_EQ(withOption, drawn(c.written, {}));
}

// The numbers include the least 32-bit route and the greatest 16-bit seiri, both of which must
// pass through unchanged. -3 has to be taken as the value of --pos although it starts with a dash.
// --corp 1 picks the second name, and 2 is past the list and prints nothing between the brackets.
INSTANTIATE_TEST_SUITE_P(
    Given, TicketToolOption,
    ::testing::Values(OptionCase{"chimei", {"--chimei", "駅前"}, "{chimei}", "駅前"},
                      OptionCase{"date", {"--date", "2027/01/05"}, "{date}", "2027/01/05"},
                      OptionCase{"time", {"--time", "23:59:58"}, "{time}", "23:59:58"},
                      OptionCase{"route", {"--route", "-2147483648"}, "{route}", "-2147483648"},
                      OptionCase{"seiri", {"--seiri", "32767"}, "{seiri}", "32767"},
                      OptionCase{"pos", {"--pos", "-3"}, "{pos}", "-3"},
                      OptionCase{"corp", {"--corp", "1"}, "{corp}", "乙"},
                      OptionCase{"corpPastTheList", {"--corp", "2"}, "[{corp}]", "[]"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without --corp no company is chosen, which is not the same as the first one at index 0.
INSTANTIATE_TEST_SUITE_P(Defaults, TicketToolOption,
                         ::testing::Values(OptionCase{"chimei", {}, "{chimei}", "市役所前"},
                                           OptionCase{"route", {}, "{route}", "0"},
                                           OptionCase{"seiri", {}, "{seiri}", "1"},
                                           OptionCase{"pos", {}, "{pos}", "1"},
                                           OptionCase{"corp", {}, "[{corp}]", "[]"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The day may change while the tool runs, so a date read before or after the run is accepted. This
// test has no parameter; it uses the fixture only for drawn() and must not call GetParam().
TEST_F(TicketToolOption, TakesTodayAsTheDefaultDate) {
    const QString before = QDate::currentDate().toString("MM-dd-yyyy");
    const QImage image = drawn("{date}", {});
    const QString after = QDate::currentDate().toString("MM-dd-yyyy");
    EXPECT_TRUE(image == drawn(before.toUtf8(), {}) || image == drawn(after.toUtf8(), {}));
}

// The second often changes between the reading here and the one in the tool. With 08:05:09 before
// and 08:05:10 after, a ticket showing either one passes.
TEST_F(TicketToolOption, TakesTheTimeNowAsTheDefaultTime) {
    const QString before = QTime::currentTime().toString("HH:mm:ss");
    const QImage image = drawn("{time}", {});
    const QString after = QTime::currentTime().toString("HH:mm:ss");
    EXPECT_TRUE(image == drawn(before.toUtf8(), {}) || image == drawn(after.toUtf8(), {}));
}

struct Usage {
    const char* name;
    QStringList args;
};

void PrintTo(const Usage& u, std::ostream* out) { *out << u.name; }

class TicketToolUsage : public ::testing::TestWithParam<Usage> {};

// Exit code 2 marks a wrong command line, as against 1 for a file that cannot be read. Nothing is
// printed to the output, so a caller that expects JSON never gets half an answer there.
TEST_P(TicketToolUsage, IsRefusedWithExitTwo) {
    const ToolRun run = ticket(GetParam().args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
    EXPECT_TRUE(run.errors.contains("usage: hakobe-tool ticket")) << run.errors.toStdString();
}

// The last three number cases but one lie just past their types: 32768 and -32769 for 16 bits, and
// 2147483648 for 32. In OnlyOptions the 3 belongs to --seiri and does not count as a plug-in.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, TicketToolUsage,
    ::testing::Values(Usage{"NoPlugin", {}}, Usage{"OnlyOptions", {"--seiri", "3"}},
                      Usage{"TwoPlugins", {"a.4SP", "b.4SP"}},
                      Usage{"UnknownOption", {"a.4SP", "--stop", "1"}},
                      Usage{"MissingValue", {"a.4SP", "--png"}},
                      Usage{"SeiriPast16Bits", {"a.4SP", "--seiri", "32768"}},
                      Usage{"PosNotANumber", {"a.4SP", "--pos", "x"}},
                      Usage{"CorpBelow16Bits", {"a.4SP", "--corp", "-32769"}},
                      Usage{"RoutePast32Bits", {"a.4SP", "--route", "2147483648"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
