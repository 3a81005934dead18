#include <gtest/gtest.h>

#include "sound/engines/kana_reader.h"

namespace {

struct ReadingCase {
    const char* sentence;
    const char* reading;
};

void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.sentence; }

class KanaReaderTest : public testing::TestWithParam<ReadingCase> {
  protected:
    static void SetUpTestSuite() {
        QString failure;
        reader = KanaReader::create(&failure).release();
        ASSERT_NE(reader, nullptr) << failure.toStdString();
    }
    static void TearDownTestSuite() {
        delete reader;
        reader = nullptr;
    }
    static KanaReader* reader;
};

KanaReader* KanaReaderTest::reader = nullptr;

TEST_P(KanaReaderTest, ReadsThePronunciation) {
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->readingOf(QString::fromUtf8(GetParam().sentence)).toStdString(),
              GetParam().reading);
}

INSTANTIATE_TEST_SUITE_P(Sentences, KanaReaderTest,
                         testing::Values(
                             // The particle は is read ワ, punctuation stays for the pauses.
                             ReadingCase{"次は、市役所前です。", "ツギワ、シヤクショマエデス。"},
                             // Long vowels as the pronunciation has them, not as spelled (キョウ).
                             ReadingCase{"今日はバスが来る", "キョーワバスガクル"},
                             // Words the dictionary does not know keep their written form...
                             ReadingCase{"ぴよぴよ線", "ぴよぴよセン"},
                             // ...with wide letters and half-width katakana made ordinary.
                             ReadingCase{"ＸＹＺ行き", "XYZイキ"},
                             ReadingCase{"ｶﾀｶﾅ駅", "カタカナエキ"},
                             // Blanks between words stay as one space.
                             ReadingCase{"次は 終点", "ツギワ シューテン"}, ReadingCase{"", ""}));

}  // namespace
