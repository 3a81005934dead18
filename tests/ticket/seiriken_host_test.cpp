/*
 * Checks the functions that hand out a plug-in's record, comment and company names for a path. The
 * fixture writes one valid and one invalid file, and each call reads its file anew. Failure shows
 * as a zero result or an empty value, without a reason.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/board/qstring_printer.h"
#include "tests/ticket/plugin_texts.h"
#include "ticket/seiriken_host.h"

namespace {

using plugin_texts::withInfo;

class SeirikenHost : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        valid = dir.filePath("valid.4SP");
        plugin_texts::writeFile(
            valid, withInfo("[comment]\nline = 一\nline = 二\n"
                            "[companies]\nname = はこべ交通\nname = ハコベ市営バス\n"));
        // The second name is empty, so the whole file is refused, including its good first name.
        invalid = dir.filePath("invalid.4SP");
        plugin_texts::writeFile(invalid, withInfo("[companies]\nname = 甲\nname =\n"));
    }

    // A record holding something in every field, as a caller's stack might.
    static PlginInfo filled() { return {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}; }

    QTemporaryDir dir;
    QString valid;
    QString invalid;
};

// The record starts full of nines, so a field that was not written would show.
TEST_F(SeirikenHost, FillsTheRecordOfAValidPlugin) {
    PlginInfo info = filled();
    EXPECT_NE(RZ4_GetPlgInfo(valid, info), 0);
    const PlginInfo expected{0, 100, 60, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2};
    EXPECT_EQ(info, expected);
}

// A failed call must clear the record, not leave the old nines.
TEST_F(SeirikenHost, LeavesTheRecordZeroForAFileThatIsNoPlugin) {
    for (const QString& path : {invalid, dir.filePath("missing.4SP"), dir.path(), QString()}) {
        PlginInfo info = filled();
        EXPECT_EQ(RZ4_GetPlgInfo(path, info), 0) << path.toStdString();
        EXPECT_EQ(info, PlginInfo{}) << path.toStdString();
    }
}

TEST_F(SeirikenHost, GivesTheCommentAndCompaniesOfAValidPluginOnly) {
    EXPECT_EQ(RZ4_SetPlgComment(valid), QStringLiteral("一\n二"));
    EXPECT_EQ(RZ4_SetCorpAddList(valid),
              (QStringList{QStringLiteral("はこべ交通"), QStringLiteral("ハコベ市営バス")}));
    EXPECT_EQ(RZ4_SetPlgComment(invalid), QString());
    EXPECT_TRUE(RZ4_SetCorpAddList(invalid).isEmpty());
}

TEST_F(SeirikenHost, ReadsThePluginAfreshAtEveryCall) {
    PlginInfo info;
    ASSERT_NE(RZ4_GetPlgInfo(valid, info), 0);
    // An [info] without its keys is refused, so a remembered earlier result would show.
    plugin_texts::writeFile(valid, "[info]\n");
    EXPECT_EQ(RZ4_GetPlgInfo(valid, info), 0);
    EXPECT_TRUE(RZ4_SetCorpAddList(valid).isEmpty());
}

}  // namespace
