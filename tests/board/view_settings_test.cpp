/*
 * Checks how the board's zoom and LED-dot choice are written to an INI file and read back, and how
 * the path of that file is chosen. The fixtures give each test a temporary folder of its own, so
 * files saved by one are not seen by another. The path tests compare names and need no saved
 * settings, while the last table saves first and then loads through two paths, the set-up's own
 * and the earlier one, to see which of them counts.
 */
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "board/view_settings.h"
#include "tests/non_regular_files.h"

namespace {

class ViewSettingsFile : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Neither config nor hakobe exists at first, so a save to this path succeeds only if it makes
    // the folders too.
    QString path() const { return dir.filePath("config/hakobe/view.ini"); }

    QTemporaryDir dir;
};

TEST_F(ViewSettingsFile, AMissingFileGivesTheBoardAtItsOwnSizeWithLeds) {
    const ViewSettings settings = loadViewSettings(path());
    EXPECT_EQ(settings.zoom, 1);
    EXPECT_TRUE(settings.ledDots);
}

TEST_F(ViewSettingsFile, WhatIsSavedIsReadBackIntoANewFolder) {
    // Each value is saved over the one before, so a key left from the last round would show. The
    // last, zoom 1 without LEDs, is what the file holds below.
    for (const ViewSettings& saved :
         {ViewSettings{2, true}, ViewSettings{4, false}, ViewSettings{1, false}}) {
        ASSERT_TRUE(saveViewSettings(path(), saved));
        EXPECT_EQ(loadViewSettings(path()), saved) << saved.zoom << saved.ledDots;
    }
    // Read through QSettings rather than the loader, which pins the key names and the stored text:
    // a save and a load that both changed a key would still agree with each other.
    const QSettings file(path(), QSettings::IniFormat);
    EXPECT_EQ(file.value("board/zoom").toInt(), 1);
    EXPECT_EQ(file.value("board/ledDots").toString(), "false");
}

// The file is written anew and renamed into place: a pipe or a device there is left alone.
TEST_F(ViewSettingsFile, APipeOrADeviceIsNotReplaced) {
    const std::vector<SpecialTarget> targets = makeSpecialTargets(dir.path());
    ASSERT_FALSE(targets.empty());
    for (const SpecialTarget& target : targets) {
        SCOPED_TRACE(target.name);
        const QString before = fileKindAt(target.path);
        EXPECT_FALSE(saveViewSettings(target.path, ViewSettings{2, false}));
        ASSERT_EQ(fileKindAt(target.path), before);
    }
}

// The stored values are text, not numbers, so that the table can also write what is no number at
// all.
struct StoredCase {
    const char* zoom;
    const char* ledDots;
    ViewSettings read;
};

class StoredValues : public ViewSettingsFile, public ::testing::WithParamInterface<StoredCase> {};

// Zoom is held to 1 to 4: a stored 9 is read as 4, and 0 and -2 as 1. "big" is no number and
// "maybe" no truth value, so both fall back to the defaults, zoom 1 with LEDs.
TEST_P(StoredValues, OutOfRangeIsBroughtInAndOddValuesKeepTheDefault) {
    {
        // The block closes the file before it is loaded; until then the bytes may still be in
        // QFile's buffer.
        QFile file(path());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[board]\nzoom=") + GetParam().zoom +
                   "\nledDots=" + GetParam().ledDots + "\n");
    }
    EXPECT_EQ(loadViewSettings(path()), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredValues,
    ::testing::Values(StoredCase{"3", "true", {3, true}}, StoredCase{"9", "false", {4, false}},
                      StoredCase{"0", "true", {1, true}}, StoredCase{"-2", "false", {1, false}},
                      StoredCase{"big", "maybe", {1, true}}, StoredCase{"", "", {1, true}}));

TEST(ViewSettingsPath, LivesBesideTheVoiceSettings) {
    EXPECT_TRUE(defaultViewSettingsPath().endsWith("/hakobe/view.ini"));
}

class SetUpViewSettingsPath : public ViewSettingsFile {
  protected:
    QString user() const { return dir.filePath("user/hakobe"); }
};

TEST_F(SetUpViewSettingsPath, LiesBesideAWritableSettingsFileUnderItsBaseName) {
    // Only the last suffix is replaced: route.7.in4 keeps its "route.7".
    EXPECT_EQ(chooseViewSettingsPath(dir.filePath("hakobe.in4"), user()),
              dir.filePath("hakobe.view.ini"));
    EXPECT_EQ(chooseViewSettingsPath(dir.filePath("route.7.in4"), user()),
              dir.filePath("route.7.view.ini"));
    // A relative name is beside the file as the program finds it, from the current folder.
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back straight after the call,
    // before any check.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString relative = chooseViewSettingsPath("set-up.in4", user());
    QDir::setCurrent(before);
    EXPECT_TRUE(QFileInfo(relative).isAbsolute()) << relative.toStdString();
    // Both sides are made canonical, as the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QFileInfo(QFileInfo(relative).absolutePath()).canonicalFilePath(),
              QFileInfo(dir.path()).canonicalFilePath());
    EXPECT_EQ(QFileInfo(relative).fileName(), "set-up.view.ini");
}

TEST_F(SetUpViewSettingsPath, GoesToTheUsersFolderWhenTheSettingsFolderCannotBeWritten) {
    // The folder "gone" is never made, so nothing can be written beside this file.
    const QString gone = dir.filePath("gone/hakobe.in4");
    const QString path = chooseViewSettingsPath(gone, user());
    EXPECT_TRUE(path.startsWith(user() + "/views/hakobe-")) << path.toStdString();
    EXPECT_TRUE(path.endsWith(".view.ini")) << path.toStdString();
    // The same file gives the same name at every start; one of the same name elsewhere
    // another.
    EXPECT_EQ(chooseViewSettingsPath(gone, user()), path);
    EXPECT_NE(chooseViewSettingsPath(dir.filePath("also-gone/hakobe.in4"), user()), path);
    // Only the length is compared: eight characters stand between "hakobe-" and ".view.ini".
    EXPECT_EQ(QFileInfo(path).fileName().size(), QString("hakobe-12345678.view.ini").size());
    // Root writes to a folder whatever its permission bits say, so this part would fail for it.
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir().mkpath(dir.filePath("shared")));
        ASSERT_TRUE(
            QFile::setPermissions(dir.filePath("shared"), QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_TRUE(chooseViewSettingsPath(dir.filePath("shared/hakobe.in4"), user())
                        .startsWith(user() + "/views/hakobe-"));
        QFile::setPermissions(dir.filePath("shared"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// Zooms 3 and 2 differ from each other and from the default 1, so the zoom read tells which source
// was used.
struct EarlierCase {
    const char* name;
    bool ownFile;      // the set-up's own file holds zoom 3
    bool earlierFile;  // the earlier, shared file holds zoom 2
    int zoom;
};

class ReadBeforeTheFirstSave : public ViewSettingsFile,
                               public ::testing::WithParamInterface<EarlierCase> {};

TEST_P(ReadBeforeTheFirstSave, TheEarlierFileCountsOnlyWhileTheSetUpHasNoneOfItsOwn) {
    const QString own = dir.filePath("a.view.ini");
    const QString earlier = path();
    if (GetParam().ownFile) {
        ASSERT_TRUE(saveViewSettings(own, {3, true}));
    }
    if (GetParam().earlierFile) {
        ASSERT_TRUE(saveViewSettings(earlier, {2, false}));
    }
    const ViewSettings read = loadViewSettings(own, earlier);
    EXPECT_EQ(read.zoom, GetParam().zoom);
    // Loading must not copy the earlier settings into the set-up's own file; that file exists
    // afterwards only if the test saved it.
    EXPECT_EQ(QFileInfo::exists(own), GetParam().ownFile) << "reading wrote a file";
}

INSTANTIATE_TEST_SUITE_P(Table, ReadBeforeTheFirstSave,
                         ::testing::Values(EarlierCase{"neither", false, false, 1},
                                           EarlierCase{"only_the_earlier", false, true, 2},
                                           EarlierCase{"only_its_own", true, false, 3},
                                           EarlierCase{"both", true, true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
