// hakobe-tool settings cycle and render --settings: the whole simulator started by the tool
// on a settings file, as the executable starts.

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/cp932.h"
#include "settings/settings_file.h"
#include "tests/control/fare_bytes.h"
#include "tests/tool_run.h"

namespace {

// Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. If
// there was no output, value(0) gives an empty array and the caller gets an empty object, not an
// index out of range.
QJsonObject onlyLine(const ToolRun& run) {
    const QByteArrayList lines = run.lines();
    EXPECT_EQ(lines.size(), 1) << run.output.toStdString();
    return QJsonDocument::fromJson(lines.value(0)).object();
}

// A file that cannot be opened reads as empty, so a missing output fails the comparison with the
// saved bytes.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A missing or non-array value gives an empty list, and an item that is not a string gives an
// empty text.
QStringList texts(const QJsonValue& value) {
    QStringList out;
    for (const QJsonValue& item : value.toArray()) out.append(item.toString());
    return out;
}

// Each test has its own temporary folder, removed when the test ends. path() only builds a name in
// it and creates nothing.
class SettingsCycle : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(SettingsCycle, AFirstRunWritesTheDefaultsWithTodaysDateAndCreatesNoInput) {
    const ToolRun run =
        runHakobeTool({"settings", "cycle", path("none.in4"), path("out.in4"), "--ok"}, 60000);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Compared byte for byte, so the order of the keys and the closing newline are part of what
    // the tool promises.
    EXPECT_EQ(run.output, QByteArray(R"({"loaded":false,"messages":["ハコベを終了しますか？"],)"
                                     R"("bytes":488})"
                                     "\n"));
    EXPECT_FALSE(QFile::exists(path("none.in4")));
    // Filled with a date in 2000 before loading, so today's date in the check below can only have
    // come from the written file.
    StoredSettings read = defaultStoredSettings(QDate(2000, 1, 1));
    loadSettingsFile(path("out.in4"), read);
    EXPECT_EQ(read.OptionInfo.SeiriPrevInfo.FixedDate,
              QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

// A file the tool read and the dialog confirmed comes out as it went in; the input is never
// written.
TEST_F(SettingsCycle, WhatWasReadIsWrittenBackAndTheInputStays) {
    // The values are moved away from the defaults in several parts of the settings, including the
    // last digit cell. A value lost on the way would change the bytes compared below.
    StoredSettings s = defaultStoredSettings(QDate(2011, 3, 4));
    s.OptionInfo.DataDirInfo.FareDataDir = QStringLiteral("/運賃");
    s.OptionInfo.PanelInfo.SeiriNumStyle = 4;
    s.OptionInfo.ChimeiOptInfo.ChimeiFontMode = 1;
    s.CustColors[16] = 0x00ABCDEF;
    s.DegitCells[39].ZeroMode = 3;
    s.CtrlDataInfo.CtlLeft = 1500;
    s.CtrlDataInfo.CtlTop = 750;
    saveSettingsFile(path("in.in4"), s);
    // Taken before the tool runs, so the output and the input are both measured against what was
    // saved.
    const QByteArray in = contentOf(path("in.in4"));

    const ToolRun run = runHakobeTool(
        {"settings", "cycle", path("in.in4"), path("out.in4"), "--ok", "--pages", path("pages")},
        60000);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject line = onlyLine(run);
    EXPECT_TRUE(line["loaded"].toBool());
    EXPECT_EQ(texts(line["messages"]), QStringList{QStringLiteral("ハコベを終了しますか？")});
    EXPECT_EQ(line["bytes"].toInt(), in.size());
    EXPECT_EQ(contentOf(path("out.in4")), in);
    EXPECT_EQ(contentOf(path("in.in4")), in);

    // The first page sets the size that the later ones must match. A page that failed to load
    // stops the test before its empty size is compared.
    QSize size;
    for (int i = 0; i < 6; ++i) {
        const QImage page(QDir(path("pages")).filePath(QStringLiteral("page%1.png").arg(i)));
        ASSERT_FALSE(page.isNull()) << "page " << i;
        if (i == 0) size = page.size();
        EXPECT_EQ(page.size(), size) << "every page is drawn in the same window";
    }
}

// The step column of 150 is refused with code 380, but the file still counts as loaded and the run
// goes on to the exit question. Only the start and end of the error text are checked, which leaves
// the description between them free.
TEST_F(SettingsCycle, ABadStoredValueIsReportedAndTheExitStillSaves) {
    StoredSettings s = defaultStoredSettings(QDate(2011, 3, 4));
    s.OptionInfo.SoundInfo.SndStepColumn = 150;
    saveSettingsFile(path("in.in4"), s);
    const ToolRun run =
        runHakobeTool({"settings", "cycle", path("in.in4"), path("out.in4")}, 60000);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject line = onlyLine(run);
    EXPECT_TRUE(line["loaded"].toBool());
    const QStringList messages = texts(line["messages"]);
    // Stops the test here if a message is missing, since the lines below index both of them.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("エラー Code:380\r\n内容:")));
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()")));
    EXPECT_EQ(messages[1], QStringLiteral("ハコベを終了しますか？"));
    EXPECT_GE(line["bytes"].toInt(), 478);
}

// The three calls lack the output path, lack the folder after --pages, and give an unknown option.
// All must end with exit code 2.
TEST_F(SettingsCycle, AWrongCommandLineIsAUsageError) {
    EXPECT_EQ(runHakobeTool({"settings", "cycle", path("in.in4")}).exitCode, 2);
    EXPECT_EQ(runHakobeTool({"settings", "cycle", "a", "b", "--pages"}).exitCode, 2);
    EXPECT_EQ(runHakobeTool({"settings", "cycle", "a", "b", "--shiny"}).exitCode, 2);
}

// render reads the settings into the windows before the route is set; --fare-dir still wins.
TEST_F(SettingsCycle, RenderShowsTheStoredLabelsAndTakesTheFolderGiven) {
    QByteArray bytes;
    // A fare file begins with its record count as a 16-bit number, followed by the records. Two
    // are written because section 1 has to be below the count.
    fare_bytes::appendInt16(bytes, 2);
    for (int e = 1; e <= 2; ++e) {
        // Stop names are stored as CP932, and the encoded result is dereferenced without a check.
        // That holds here because 停 and the digits exist in that code page.
        bytes.append(fare_bytes::record(*cp932::encode(QStringLiteral("停%1").arg(e)), e,
                                        [e](int k) { return static_cast<int16_t>(e * 100 + k); }));
    }
    QDir(dir.path()).mkdir("fare");
    fare_bytes::writeFile(path("fare/8.hy3"), bytes);
    StoredSettings s = defaultStoredSettings(QDate(2011, 3, 4));
    // The stored folder does not exist, so the first run can only find route 8 through --fare-dir,
    // and the second run must fail to find it.
    s.OptionInfo.DataDirInfo.FareDataDir = path("elsewhere");
    s.OptionInfo.PanelInfo.UseSeiriNumAuto = 0;
    s.OptionInfo.PanelInfo.SeiriNumStyle = 2;
    saveSettingsFile(path("in.in4"), s);
    const QByteArray in = contentOf(path("in.in4"));

    const ToolRun run = runHakobeTool({"render", "--settings", path("in.in4"), "--fare-dir",
                                       path("fare"), "--route", "8", "--section", "1"},
                                      60000);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject line = onlyLine(run);
    EXPECT_EQ(line["result"].toString(), "shown");
    EXPECT_EQ(line["chimei"].toString(), QStringLiteral("停1"));
    const QStringList labels = texts(line["labels"]);
    ASSERT_EQ(labels.size(), 40);
    EXPECT_EQ(labels[0], QStringLiteral("な し"));  // the word is spaced to fill the label
    // Being hidden does not empty the labels: the text of the stored style is still set on them.
    EXPECT_FALSE(line["labelsVisible"].toBool());
    EXPECT_EQ(texts(line["messages"]), QStringList{});
    EXPECT_EQ(contentOf(path("in.in4")), in);

    // Without --fare-dir the stored folder is used, and its missing route is the message.
    const ToolRun stored = runHakobeTool(
        {"render", "--settings", path("in.in4"), "--route", "8", "--section", "1"}, 60000);
    // A route that cannot be loaded is a result and not a failure of the tool, so the exit code
    // stays 0 and the line says "message".
    ASSERT_EQ(stored.exitCode, 0) << stored.errors.toStdString();
    const QJsonObject storedLine = onlyLine(stored);
    EXPECT_EQ(storedLine["result"].toString(), "message");
    EXPECT_EQ(texts(storedLine["messages"]),
              QStringList{QStringLiteral("指定した系統のデータがありません...\r\nファイル：") +
                          QDir::toNativeSeparators(path("elsewhere/8.hy3"))});
}

}  // namespace
