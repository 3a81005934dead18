#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "board/view_settings.h"
#include "tests/special_files.h"

namespace {

class ViewSettingsFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath("config/hakobe/view.ini"); }

    QTemporaryDir dir;
};

TEST_F(ViewSettingsFile, AMissingFileGivesTheBoardAtItsOwnSizeWithLeds) {
    const ViewSettings settings = loadViewSettings(path());
    EXPECT_EQ(settings.zoom, 1);
    EXPECT_TRUE(settings.ledDots);
}

TEST_F(ViewSettingsFile, WhatIsSavedIsReadBackIntoANewFolder) {
    for (const ViewSettings& saved :
         {ViewSettings{2, true}, ViewSettings{4, false}, ViewSettings{1, false}}) {
        ASSERT_TRUE(saveViewSettings(path(), saved));
        EXPECT_EQ(loadViewSettings(path()), saved) << saved.zoom << saved.ledDots;
    }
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

struct StoredCase {
    const char* zoom;
    const char* ledDots;
    ViewSettings read;
};

class StoredValues : public ViewSettingsFile, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValues, OutOfRangeIsBroughtInAndOddValuesKeepTheDefault) {
    {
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

}  // namespace
