/*
 * Runs the settings tool as a user would and checks its exit code, its two output streams and the
 * files it leaves. `dump` turns a settings file into one line of JSON, and `write` turns JSON back
 * into a settings file, so the rich fixture can go through both and be compared byte for byte.
 * Each test works in its own temporary folder, supplied by the SettingsTool fixture, and the
 * failure cases reuse that fixture with parameters. A failed `write` must leave an existing output
 * file as it was.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "settings/settings_format.h"
#include "tests/settings/rich_settings_fixture.h"
#include "tests/non_regular_files.h"
#include "tests/tool_run.h"

namespace {

// Puts "settings" in front, so tests pass only what follows it. An empty list runs the tool with
// no subcommand, which the NoSubcommand case relies on.
ToolRun runTool(const QStringList& args) { return runHakobeTool(QStringList{"settings"} + args); }

// A file that cannot be opened gives the same empty result as an empty one. The callers compare
// with non-empty bytes, so either shows up as a failure.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT needs a function returning void, and it leaves only this helper: the calling test
// goes on after a failure here. The file is closed when `file` goes out of scope, so the bytes are
// on disk before the tool is started.
void writeContent(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every key of a dump line in the order it appears, with the 40 cells and 17 colours
// left out after the first cell.
QStringList keysInOrder(const QByteArray& line) {
    QStringList keys;
    // Matches a quoted name directly followed by a colon, so it expects JSON without a space
    // between them. A value such as "D:/fare" is not taken for a key, since its colon is inside
    // the quotes.
    QRegularExpression key(QStringLiteral("\"([A-Za-z0-9]+)\":"));
    for (const auto& match : key.globalMatch(QString::fromUtf8(line))) {
        keys.append(match.captured(1));
    }
    // Cuts after the first FillZero, the last key of the first cell. Without such a key indexOf
    // gives -1, the length becomes 0 and the empty list fails the comparison.
    return keys.mid(0, keys.indexOf("FillZero") + 1);
}

class SettingsTool : public testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Deletes the folder and what is in it when the fixture is destroyed at the end of the test.
    QTemporaryDir dir_;
};

TEST_F(SettingsTool, DumpPrintsEveryFieldInTheDocumentedOrder) {
    writeContent(path("rich.in4"), richFileBytes());
    ToolRun run = runTool({"dump", path("rich.in4")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_TRUE(run.output.endsWith('\n'));
    // Together with the check above, this proves that the dump is exactly one line: the single
    // line break is the last character.
    EXPECT_EQ(run.output.count('\n'), 1);
    // The order is taken from the raw output because a parsed QJsonObject sorts its keys and would
    // hide a wrong order. It follows the order of the fields in the stored file, with "status" put
    // in front.
    const QStringList expected = {"status",
                                  "OptionInfo",
                                  "DataDirInfo",
                                  "FareDataDir",
                                  "TapeDataDir",
                                  "PanelInfo",
                                  "UseSeiriNumAuto",
                                  "SeiriNumColorOff",
                                  "SeiriNumColorOn1",
                                  "SeiriNumColorOn2",
                                  "SeiriNumStyle",
                                  "SeiriNumZeroPad",
                                  "PanelAuto",
                                  "PanelEach",
                                  "PanelOffBuiltin",
                                  "PanelOffUser",
                                  "PanelOn1Builtin",
                                  "PanelOn1User",
                                  "PanelOn2Builtin",
                                  "PanelOn2User",
                                  "PanelOffFile",
                                  "PanelOn1File",
                                  "PanelOn2File",
                                  "DegitOptInfo",
                                  "DegitBackColor",
                                  "DegitBaseForeColor",
                                  "DegitLitForeColor",
                                  "InfoOrderUse",
                                  "InfoOrderCell",
                                  "InfoOrderFromZero",
                                  "InfoSeiriUse",
                                  "InfoSeiriCell",
                                  "InfoRouteUse",
                                  "InfoRouteCell",
                                  "InfoColUse",
                                  "InfoColColumn",
                                  "InfoColCell",
                                  "ChimeiOptInfo",
                                  "ChimeiBackColor",
                                  "ChimeiForeColor",
                                  "ChimeiFontMode",
                                  "ChimeiFontBold",
                                  "SoundInfo",
                                  "SndRouteSet",
                                  "SndReset",
                                  "SndStepAlways",
                                  "SndStepByColumn",
                                  "SndStepSync",
                                  "SndStepAsync",
                                  "SndStepFile",
                                  "SndStepColumn",
                                  "SndStepFile1",
                                  "SndStepFile2",
                                  "SndStepFile3",
                                  "SndTapeAlways",
                                  "SndTapeByFlag",
                                  "SndTapeSync",
                                  "SndTapeAsync",
                                  "SndTapeFile",
                                  "SndTapeFile1",
                                  "SndTapeFile2",
                                  "SndTapeFile3",
                                  "SeiriPrevInfo",
                                  "UseSeiriPrev",
                                  "SeiriPlgPath",
                                  "DateModePrint",
                                  "DateModeKeep",
                                  "DateModeFixed",
                                  "FixedDate",
                                  "CtrlDataInfo",
                                  "InputFrame",
                                  "ScrollSpeed",
                                  "ScrollWait",
                                  "LateNightFare",
                                  "SeiriPrevOpen",
                                  "CtlLeft",
                                  "CtlTop",
                                  "FormInfo",
                                  "FormLeft",
                                  "FormTop",
                                  "CustColors",
                                  "CellCount",
                                  "DegitCells",
                                  "Shift",
                                  "ZeroMode",
                                  "FillZero"};
    // Joined into one string each, so a failure prints both orders in readable form.
    EXPECT_EQ(keysInOrder(run.output).join(" ").toStdString(), expected.join(" ").toStdString());

    const QJsonObject dump = QJsonDocument::fromJson(run.output).object();
    EXPECT_EQ(dump["status"].toString(), "ok");
    EXPECT_EQ(dump["OptionInfo"]["DataDirInfo"]["TapeDataDir"].toString(), "停留所");
    // A flag that is on is printed as the stored number -1, not as true.
    EXPECT_EQ(dump["OptionInfo"]["PanelInfo"]["PanelEach"].toInt(), -1);
    // 70000 does not fit in 16 bits, so this fails if the 4-byte field is cut down anywhere on the
    // way.
    EXPECT_EQ(dump["CtrlDataInfo"]["ScrollSpeed"].toInt(), 70000);
    // The largest 32-bit signed number. JSON numbers are compared as doubles here, which hold it
    // exactly.
    EXPECT_EQ(dump["FormInfo"]["FormTop"].toDouble(), 2147483647.0);
    EXPECT_EQ(dump["CustColors"].toArray().size(), 17);
    EXPECT_EQ(dump["CustColors"][0].toDouble(), double(0x00FFFFFF));
    EXPECT_EQ(dump["CellCount"].toInt(), 40);
    ASSERT_EQ(dump["DegitCells"].toArray().size(), 40);
    // The last cell is number 40 counting from one, and the formula gives 280 % 5 - 1 = -1. A
    // missing key would read as 0 and so would not pass for it.
    EXPECT_EQ(dump["DegitCells"][39]["ZeroMode"].toInt(), (40 * 7) % 5 - 1);
}

TEST_F(SettingsTool, ADumpWrittenBackGivesTheSameFile) {
    writeContent(path("rich.in4"), richFileBytes());
    ToolRun dump = runTool({"dump", path("rich.in4")});
    // The dump is used unedited, so `write` has to accept the "status" key, which is no field of
    // the settings.
    writeContent(path("dump.json"), dump.output);
    ToolRun write = runTool({"write", path("dump.json"), path("out.in4")});
    ASSERT_EQ(write.exitCode, 0) << write.errors.toStdString();
    // A successful `write` prints nothing to its standard output.
    EXPECT_TRUE(write.output.isEmpty());
    EXPECT_EQ(contentOf(path("out.in4")), richFileBytes());
}

TEST_F(SettingsTool, ShortFileIsProcessedWithStatusShort) {
    // The 30 bytes end inside SeiriNumColorOn2, which starts at 27. FareDataDir lies before the
    // cut and is read, while ChimeiFontMode lies after it and shows its default of -1.
    writeContent(path("short.in4"), richFileBytes().left(30));
    ToolRun run = runTool({"dump", path("short.in4")});
    // A short file is reported through the status in the dump and not through the exit code.
    ASSERT_EQ(run.exitCode, 0);
    const QJsonObject dump = QJsonDocument::fromJson(run.output).object();
    EXPECT_EQ(dump["status"].toString(), "short");
    EXPECT_EQ(dump["OptionInfo"]["DataDirInfo"]["FareDataDir"].toString(), "D:/fare");
    EXPECT_EQ(dump["OptionInfo"]["ChimeiOptInfo"]["ChimeiFontMode"].toInt(), -1);
}

TEST_F(SettingsTool, MissingKeysTakeTheirDefaults) {
    // FixedDate is given so that the expected bytes rest on a known date. The list with one cell
    // sets cell 0 alone and must leave the other 39 at their defaults, not shorten the stored
    // array.
    writeContent(path("in.json"),
                 R"({"OptionInfo":{"SeiriPrevInfo":{"FixedDate":"2030/01/01"},
                     "SoundInfo":{"SndStepColumn":7}},"DegitCells":[{"Shift":2}]})");
    ASSERT_EQ(runTool({"write", path("in.json"), path("out.in4")}).exitCode, 0);
    StoredSettings expected = defaultStoredSettings(QDate(2030, 1, 1));
    expected.OptionInfo.SoundInfo.SndStepColumn = 7;
    expected.DegitCells[0].Shift = 2;
    // A panel place left out is none: the program places the panel as on a first run.
    expected.CtrlDataInfo.CtlLeft = NoStoredPlace;
    expected.CtrlDataInfo.CtlTop = NoStoredPlace;
    // Compares whole files, so a default that differs in a field not named above is caught too.
    EXPECT_EQ(contentOf(path("out.in4")), encodeSettings(expected));
}

// write refuses an output that is there and is not a file, as dump refuses it as an input.
TEST_F(SettingsTool, WriteOntoAPipeOrADeviceIsRefusedAndLeavesIt) {
    writeContent(path("in.json"), "{}");
    const std::vector<SpecialTarget> targets = makeSpecialTargets(dir_.path());
    // With no targets the loop would check nothing and the test would pass.
    ASSERT_FALSE(targets.empty());
    for (const SpecialTarget& target : targets) {
        // Adds the target's name to failures inside the loop, which otherwise look alike for all
        // targets.
        SCOPED_TRACE(target.name);
        const QString before = fileKindAt(target.path);
        const ToolRun write = runTool({"write", path("in.json"), target.path});
        EXPECT_EQ(write.exitCode, 1);
        EXPECT_TRUE(write.output.isEmpty());
        // Both subcommands must give the same message for the same path, so a change to the
        // wording or the check in one has to be made in the other.
        EXPECT_EQ(write.errors, runTool({"dump", target.path}).errors);
        EXPECT_TRUE(QString::fromUtf8(write.errors).contains(QStringLiteral("パス名が無効です")));
        // The output must still be the same kind of thing as before; a `write` that swapped in a
        // regular file would change it. ASSERT ends the test at the first target that was altered.
        ASSERT_EQ(fileKindAt(target.path), before);
    }
}

struct FailureCase {
    const char* name;
    QStringList args;  // "@" stands for the temporary folder
    QByteArray json;   // written to @/in.json when not empty
    // 1 when the command was understood but could not be carried out, 2 when the command line
    // itself is incomplete.
    int exitCode;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// SettingsTool already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second testing::Test base.
class SettingsToolFailure : public SettingsTool, public testing::WithParamInterface<FailureCase> {};

TEST_P(SettingsToolFailure, ExitsWithItsCodeAndKeepsTheOldFile) {
    const FailureCase& c = GetParam();
    // Made for all cases, as the `write` cases name it as their output. Its bytes are compared
    // again at the end.
    writeContent(path("old.in4"), richFileBytes());
    if (!c.json.isEmpty()) {
        writeContent(path("in.json"), c.json);
    }
    QStringList args;
    for (const QString& arg : c.args) {
        // Works on a copy because replace() changes the string in place and the case is const.
        // "@/old.in4" becomes a path in the folder, and "@" alone becomes the folder itself.
        args.append(QString(arg).replace('@', dir_.path()));
    }
    ToolRun run = runTool(args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.output.isEmpty());
    EXPECT_FALSE(run.errors.isEmpty());
    // Shows that the input is checked and encoded before the old file is touched: if the output
    // were opened for writing first, it would be empty or partly written here.
    EXPECT_EQ(contentOf(path("old.in4")), richFileBytes());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsToolFailure,
    testing::Values(FailureCase{"DumpOfAMissingFile", {"dump", "@/none.in4"}, {}, 1},
                    FailureCase{"DumpOfAFolder", {"dump", "@"}, {}, 1},
                    FailureCase{"UnencodableText",
                                {"write", "@/in.json", "@/old.in4"},
                                R"({"OptionInfo":{"SoundInfo":{"SndReset":"€"}}})",
                                1},
                    FailureCase{"NotJson", {"write", "@/in.json", "@/old.in4"}, "{", 1},
                    FailureCase{"NumberOutOfRange",
                                {"write", "@/in.json", "@/old.in4"},
                                R"({"CtrlDataInfo":{"InputFrame":32768}})",
                                1},
                    FailureCase{"TextGivenAsNumber",
                                {"write", "@/in.json", "@/old.in4"},
                                R"({"OptionInfo":{"DataDirInfo":{"FareDataDir":5}}})",
                                1},
                    FailureCase{"MissingJsonFile", {"write", "@/none.json", "@/old.in4"}, {}, 1},
                    FailureCase{"NoSubcommand", {}, {}, 2},
                    FailureCase{"DumpWithoutFile", {"dump"}, {}, 2},
                    FailureCase{"WriteWithoutOut", {"write", "@/in.json"}, {}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
