/*
 * Checks the pieces behind a panel picture: chooseBacklight turns a state index and the options
 * into a built-in picture, a user's file or no change, FileExists tells whether a name finds a
 * normal file, and backlightErrorText words the error message. States are numbered 0 for OFF, 1
 * for ON1 and 2 for ON2 throughout. Each test builds its own options or temporary folder, so the
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/board/qstring_printer.h"

#include "board/backlight.h"

namespace {

using Picture = BacklightChoice::Picture;

// Every state has its own file and a colour of index + 1, so a result taken from the wrong state
// shows up in both.
PanelInfo eachStateOwnFile() {
    PanelInfo options;
    options.PanelEach = true;
    options.PanelOffUser = options.PanelOn1User = options.PanelOn2User = true;
    options.PanelOffFile = "/p/off.bmp";
    options.PanelOn1File = "/p/on1.gif";
    options.PanelOn2File = "/p/on2.jpg";
    options.SeiriNumColorOff = 0x000001;
    options.SeiriNumColorOn1 = 0x000002;
    options.SeiriNumColorOn2 = 0x000003;
    return options;
}

TEST(BacklightChoice, AutomaticPanelsUseTheBuiltinPictureOfEachState) {
    const PanelInfo options;
    for (int index = 0; index < 3; ++index) {
        const BacklightChoice choice = chooseBacklight(index, options);
        EXPECT_EQ(choice.picture, Picture::Builtin);
        EXPECT_EQ(choice.builtinIndex, index);
    }
    // ON1 and ON2 share one label colour, so only builtinIndex above tells these two states apart.
    EXPECT_EQ(chooseBacklight(0, options).labelColor, 0x008000u);
    EXPECT_EQ(chooseBacklight(1, options).labelColor, 0x00C000u);
    EXPECT_EQ(chooseBacklight(2, options).labelColor, 0x00C000u);
}

TEST(BacklightChoice, UserFilesOnlyWhenChosenPerState) {
    const PanelInfo options = eachStateOwnFile();
    const QString files[] = {"/p/off.bmp", "/p/on1.gif", "/p/on2.jpg"};
    for (int index = 0; index < 3; ++index) {
        const BacklightChoice choice = chooseBacklight(index, options);
        EXPECT_EQ(choice.picture, Picture::UserFile);
        EXPECT_EQ(choice.userFile, files[index]);
        EXPECT_EQ(choice.labelColor, uint32_t(index + 1));
    }

    // The files and the per-state flags stay set here; PanelEach alone turns the choice back to
    // the built-in picture.
    PanelInfo automatic = options;
    automatic.PanelEach = false;
    EXPECT_EQ(chooseBacklight(1, automatic).picture, Picture::Builtin);

    PanelInfo on1Builtin = options;
    on1Builtin.PanelOn1User = false;
    EXPECT_EQ(chooseBacklight(1, on1Builtin).picture, Picture::Builtin);
    EXPECT_EQ(chooseBacklight(2, on1Builtin).picture, Picture::UserFile);
}

TEST(BacklightChoice, OtherIndexesChangeNothingAndColourBlack) {
    // -1 and 3 lie just outside the valid 0 to 2. Each state has a file in these options, so
    // Unchanged comes from the index and not from a missing choice.
    for (int index : {-1, 3, 100}) {
        const BacklightChoice choice = chooseBacklight(index, eachStateOwnFile());
        EXPECT_EQ(choice.picture, Picture::Unchanged);
        EXPECT_EQ(choice.labelColor, 0u);
    }
}

TEST(BacklightFileExists, FindsNormalFilesOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An ASSERT in a lambda leaves only the lambda, so a failed open is reported but the test runs
    // on. The file is closed when the lambda ends, before FileExists looks for it.
    const auto touch = [&](const QString& name) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    };
    touch("panel.bmp");
    touch(".hidden.bmp");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));

    EXPECT_TRUE(FileExists(dir.filePath("panel.bmp")));
    EXPECT_FALSE(FileExists(dir.filePath("missing.bmp")));
    EXPECT_FALSE(FileExists(dir.filePath("folder.bmp")));
    EXPECT_FALSE(FileExists(dir.filePath(".hidden.bmp")));
    EXPECT_FALSE(FileExists(dir.filePath("nofolder/panel.bmp")));
    // Wildcards count as a name: ? stands for the e and * for bmp, so panel.bmp matches. The *.gif
    // below finds nothing, as no such file was made.
    EXPECT_TRUE(FileExists(dir.filePath("pan?l.*")));
    EXPECT_FALSE(FileExists(dir.filePath("*.gif")));
    // A user picture chosen with no file named counts as a missing file.
    EXPECT_FALSE(FileExists(""));
}

TEST(BacklightErrorText, AppendsTheTextOfEachErrorGroup) {
    const QString head = "エラーです。\r\n\r\nエラーコード：";
    const QString internal =
        "　内部的なエラーです。ぴこぱ工房へ報告してください。エラー場所：frmCtl.Option4_Click()";
    const QString notFound = "　画像ファイルが見つからないか、指定している場所が不正です。";
    const QString device = "　デバイスエラーもしくは準備が出来ていません。";
    const QString picture = "　指定した画像の内容が不正です。この部分では扱えません。";
    // Error 5 belongs to no group: its tail is empty, and the state block follows the number
    // directly.
    const std::pair<int, QString> cases[] = {
        {7, internal},  {28, internal}, {51, internal}, {53, notFound}, {75, notFound},
        {76, notFound}, {57, device},   {68, device},   {481, picture}, {5, ""},
    };
    const QString state = "\r\n\r\nバックライト：ON1\r\nファイル：/panels/on1.jpg";
    for (const auto& [number, tail] : cases) {
        EXPECT_EQ(backlightErrorText(number, 1, "/panels/on1.jpg"),
                  head + QString::number(number) + tail + state)
            << number;
    }
}

// The box names the state whose picture failed, and the file when it is the user's.
TEST(BacklightErrorText, NamesTheStateAndTheFile) {
    // The error number is fixed at 481 here, so only the state name and the file line vary between
    // the cases.
    const QString head =
        "エラーです。\r\n\r\nエラーコード：481"
        "　指定した画像の内容が不正です。この部分では扱えません。";
    const struct {
        int index;
        QString file;
        QString tail;
    } cases[] = {
        {0, "/panels/off.bmp", "\r\n\r\nバックライト：OFF\r\nファイル：/panels/off.bmp"},
        {1, "on1.gif", "\r\n\r\nバックライト：ON1\r\nファイル：on1.gif"},
        {2, "/panels/on2.jpg", "\r\n\r\nバックライト：ON2\r\nファイル：/panels/on2.jpg"},
        {2, "", "\r\n\r\nバックライト：ON2"},  // a built-in picture has no file
    };
    for (const auto& c : cases) {
        EXPECT_EQ(backlightErrorText(481, c.index, c.file), head + c.tail) << c.index;
    }
}

}  // namespace
