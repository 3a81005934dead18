// The announcement module over the reader: a line past the records is an announcement with
// empty text and no flags, a failed load never gives a sentence of the route before, and the
// reader's reason for it is reported.

#include <memory>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/settings_ports.h"
#include "sound/mdl_s_tape.h"
#include "sound/sound_ports.h"
#include "tests/support/recording_problem_report.h"
#include "tests/support/recording_sound_player.h"
#include "tests/support/recording_speech_engine.h"

namespace {

// Answers each query with an empty value, so the announcements run without any options set.
class DefaultOptions final : public OptionSource {
  public:
    ::DataDirInfo DataDirInfo() const override { return {}; }
    ::PanelInfo PanelInfo() const override { return {}; }
    ::DegitOptInfo DegitOptInfo() const override { return {}; }
    ::ChimeiOptInfo ChimeiOptInfo() const override { return {}; }
    ::SoundInfo SoundInfo() const override { return {}; }
    ::SeiriPrevInfo SeiriPrevInfo() const override { return {}; }
};

class QuietGroup final : public TapeGroupView {
  public:
    // The parameter hides the member of the same name, so the member needs this-> to be reached.
    void setTapeGroupEnabled(bool enabled) override { this->enabled = enabled; }
    void setTapeGroupCaption(const QString&) override {}
    void enableTapeButtons() override {}

    bool enabled = false;
};

class TapeAnnouncement : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        tape_.TapeInit([this] {
            auto engine = std::make_unique<RecordingSpeechEngine>();
            // The engine is handed over to the announcement module, so a plain pointer is kept to
            // read its calls. It is valid only as long as the module keeps that engine.
            voice_ = engine.get();
            return engine;
        });
        ASSERT_NE(voice_, nullptr);
    }

    // Writes the bytes as the announcement file of route "3" and loads it. The file name has to go
    // with the number given to TapeLoad, and the folder is passed with its closing slash.
    void load(const QByteArray& bytes) {
        QFile file(dir_.filePath("3tp.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        tape_.TapeLoad(dir_.path() + u'/', "3");
    }

    QTemporaryDir dir_;
    RecordingSoundPlayer player_;
    DefaultOptions options_;
    QuietGroup group_;
    RecordingProblemReport problems_;
    QTemporaryDir userDir_;
    mdlS_Tape tape_{player_, options_, group_, problems_, userDir_.filePath("yomi.csv")};
    RecordingSpeechEngine* voice_ = nullptr;
};

TEST_F(TapeAnnouncement, ALinePastTheRecordsIsSpokenAsEmpty) {
    load("one,1,2\r\n\r\n\r\n");
    ASSERT_TRUE(group_.enabled);
    // One record and two blank lines: the count goes by lines, so positions 2 and 3 exist without
    // a record.
    EXPECT_EQ(tape_.GetTapeCount(), 3);

    tape_.TapeNext();
    EXPECT_EQ(tape_.GetTapeStepFlag(1), 1);
    EXPECT_EQ(tape_.GetTapeSndFlag(1), 2);
    // Cleared so that the list holds only what the second TapeNext does.
    voice_->calls.clear();

    // The sentence before is stopped as for any announcement; the empty one says nothing.
    tape_.TapeNext();
    EXPECT_EQ(tape_.GetTapePos(), 2);
    EXPECT_EQ(voice_->calls, (QStringList{"StopSpeech", "SpeakText:"}));
    for (int32_t position : {2, 3}) {
        EXPECT_EQ(tape_.GetTapeStepFlag(position), 0) << position;
        EXPECT_EQ(tape_.GetTapeSndFlag(position), 0) << position;
    }
    // Position 4 is past the count as well, and its flag is still 0.
    EXPECT_EQ(tape_.GetTapeStepFlag(4), 0);
}

TEST_F(TapeAnnouncement, AnEmptyFileLeavesNoAnnouncementOfTheRouteBefore) {
    load("one,1,2\r\ntwo,1,3\r\n");
    load("");
    EXPECT_FALSE(group_.enabled);
    // The empty file replaces the route before: the count falls from 2 to 0, and the old flags
    // read as 0.
    EXPECT_EQ(tape_.GetTapeCount(), 0);
    for (int32_t position : {1, 2}) {
        EXPECT_EQ(tape_.GetTapeStepFlag(position), 0) << position;
        EXPECT_EQ(tape_.GetTapeSndFlag(position), 0) << position;
    }
}

TEST_F(TapeAnnouncement, AFileOverTheLimitKeepsTheRouteBefore) {
    load("one,1,2\r\ntwo,1,3\r\n");
    // One byte over the limit. Unlike the empty file, it leaves the loaded route alone: the count
    // stays 2 and the second record keeps its flag 3, while the group is still disabled.
    load(QByteArray(kMaxTapeFileBytes + 1, '\n'));
    EXPECT_FALSE(group_.enabled);
    EXPECT_EQ(tape_.GetTapeCount(), 2);
    EXPECT_EQ(tape_.GetTapeSndFlag(2), 3);
}

// What disables the group is reported with the file's name, and the line of the record that
// failed where there is one; a good file reports nothing.
TEST_F(TapeAnnouncement, AFileThatCannotBeReadIsReportedWithItsReason) {
    struct Case {
        QByteArray bytes;
        const char16_t* reported;  // null: nothing
    };
    const Case cases[] = {
        {"one,1,2\r\ntwo,x,3\r\n", u"放送データを読めません：3tp.csv 2行目: 型が一致しません。"},
        {"one,1,2\r\n\r\nthree,1",
         u"放送データを読めません：3tp.csv 3行目: "
         u"ファイルにこれ以上データがありません。"},
        {"", u"放送データを読めません：3tp.csv ファイルにこれ以上データがありません。"},
        {QByteArray(kMaxTapeFileBytes + 1, ' '),
         u"放送データを読めません：3tp.csv メモリが不足しています。"},
        {"one,1,2\r\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.left(40).toStdString());
        problems_.reported.clear();
        load(c.bytes);
        EXPECT_EQ(group_.enabled, c.reported == nullptr);
        EXPECT_EQ(problems_.reported,
                  c.reported ? QStringList{QString::fromUtf16(c.reported)} : QStringList{});
    }
}

// A route without announcements is nothing to report, a folder that is not there is.
TEST_F(TapeAnnouncement, OnlyAMissingFileGoesUnreported) {
    tape_.TapeLoad(dir_.path() + u'/', "3");
    EXPECT_FALSE(group_.enabled);
    EXPECT_TRUE(problems_.reported.isEmpty());

    tape_.TapeLoad(dir_.filePath("gone") + u'/', "3");
    EXPECT_EQ(
        problems_.reported,
        QStringList{QStringLiteral("放送データを読めません：3tp.csv パスが見つかりません。")});
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString readingAt(const ReadingTable& table, const QString& sentence) {
    const std::vector<ReadingMatch> matches = table.matchesIn(sentence);
    return matches.size() == 1 ? matches[0].reading : QString();
}

// Route setting hands the voice the folder's readings over the user's, also when the route has
// no announcement file, and a later folder without a table takes the folder's away.
TEST_F(TapeAnnouncement, RouteSettingGivesTheVoiceTheFoldersAndTheUsersReadings) {
    writeFile(userDir_.filePath("yomi.csv"), "十三,とみ\n熊谷,くまがい\n");
    writeFile(dir_.filePath("yomi.csv"), "十三,じゅうそう\n");
    tape_.TapeLoad(dir_.path() + u'/', "9");
    EXPECT_FALSE(group_.enabled);
    EXPECT_EQ(readingAt(voice_->readings, "十三"), QStringLiteral("ジュウソウ"));
    EXPECT_EQ(readingAt(voice_->readings, "熊谷"), QStringLiteral("クマガイ"));

    QTemporaryDir other;
    tape_.TapeLoad(other.path() + u'/', "9");
    EXPECT_EQ(readingAt(voice_->readings, "十三"), QStringLiteral("トミ"));
}

// A voice made after the route was set reads with that route's readings.
TEST(TapeAnnouncementReadings, AVoiceMadeLaterGetsTheReadingsOfTheRouteSetBefore) {
    QTemporaryDir dir;
    writeFile(dir.filePath("yomi.csv"), "十三,じゅうそう\n");
    RecordingSoundPlayer player;
    DefaultOptions options;
    QuietGroup group;
    RecordingProblemReport problems;
    mdlS_Tape tape{player, options, group, problems, dir.filePath("none.csv")};
    tape.TapeLoad(dir.path() + u'/', "9");
    RecordingSpeechEngine* voice = nullptr;
    tape.TapeInit([&] {
        auto engine = std::make_unique<RecordingSpeechEngine>();
        voice = engine.get();
        return engine;
    });
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(readingAt(voice->readings, "十三"), QStringLiteral("ジュウソウ"));
}

TEST_F(TapeAnnouncement, TryingAReadingSpeaksTheSentenceAsAnAnnouncement) {
    voice_->calls.clear();
    tape_.TapeTrySpeak("次は、十三です。");
    EXPECT_EQ(voice_->calls, (QStringList{"StopSpeech", "SpeakText:次は、十三です。"}));
}

}  // namespace
