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
        reader = KanaReader::create(&failure, QStringLiteral(HAKOBE_PLACE_FOLDER)).release();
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

// Everything in this file but the place names reads the same without the place dictionary:
// its names, at their cost, take nothing from everyday text.
TEST_P(KanaReaderTest, ReadsTheSameWithoutThePlaceNames) {
    QString failure;
    const std::unique_ptr<KanaReader> plain = KanaReader::create(&failure, QString());
    ASSERT_NE(plain, nullptr) << failure.toStdString();
    const QString sentence = QString::fromUtf8(GetParam().sentence);
    EXPECT_EQ(plain->readingOf(sentence).toStdString(), reader->readingOf(sentence).toStdString());
}

// The user's readings replace what the dictionary, the number rules and the place names would
// make of their words; the rest of the sentence reads as without them.
TEST(KanaReaderWithReadings, ReadsTheUsersWordsAsTheUserSays) {
    QString failure;
    const std::unique_ptr<KanaReader> reader =
        KanaReader::create(&failure, QStringLiteral(HAKOBE_PLACE_FOLDER));
    ASSERT_NE(reader, nullptr) << failure.toStdString();
    const ReadingTable table = ReadingTable::combined(
        {{"十三", "トミ"}, {"市役所", "イチヤクショ"}, {"3番", "サンバンセン"}}, {});
    const std::pair<const char*, const char*> cases[] = {
        {"次は、十三です。", "ツギワ、トミデス。"},
        {"市役所前行き", "イチヤクショマエユキ"},
        {"3番のりば", "サンバンセンノリバ"},
        {"次は終点です", "ツギワシューテンデス"},
    };
    for (const auto& [sentence, reading] : cases) {
        EXPECT_EQ(reader->readingOf(QString::fromUtf8(sentence), table).toStdString(), reading)
            << sentence;
    }
}

class PlaceNameTest : public KanaReaderTest {};

TEST_P(PlaceNameTest, ReadsPlacesAsTheyAreNamed) {
#ifndef HAKOBE_HAVE_PLACE_DICTIONARY
    GTEST_SKIP() << "built without skkdic-extra";
#endif
    EXPECT_EQ(reader->readingOf(QString::fromUtf8(GetParam().sentence)).toStdString(),
              GetParam().reading);
}

// Names the general dictionary reads wrong, alone, in the announcement's frames and before a
// place suffix; the same letters as ordinary words elsewhere keep their ordinary reading.
INSTANTIATE_TEST_SUITE_P(
    Places, PlaceNameTest,
    testing::Values(ReadingCase{"諫早", "イサハヤ"}, ReadingCase{"諫早駅前", "イサハヤエキマエ"},
                    ReadingCase{"放出", "ハナテン"},
                    ReadingCase{"次は、放出です。", "ツギワ、ハナテンデス。"},
                    ReadingCase{"まもなく、取手に停まります", "マモナク、トリデニトマリマス"},
                    ReadingCase{"取手駅", "トリデエキ"}, ReadingCase{"直方", "ノオガタ"},
                    ReadingCase{"大通", "オオドオリ"},
                    ReadingCase{"次は、雑色です。", "ツギワ、ゾウシキデス。"},
                    ReadingCase{"ガスを放出する", "ガスヲホーシュツスル"},
                    // Read as a station only where it stands as a name.
                    ReadingCase{"本町通りを歩く", "ホンチョードーリヲアルク"},
                    ReadingCase{"十三日に", "ジューサンニチニ"},
                    ReadingCase{"ドアの取手", "ドアノトッテ"}));

struct StationCase {
    const char* name;
    const char* reading;
};

void PrintTo(const StationCase& c, std::ostream* out) { *out << c.name; }

class StationNameTest : public testing::TestWithParam<StationCase> {
  protected:
    static void SetUpTestSuite() {
        QString failure;
        reader = KanaReader::create(&failure, QStringLiteral(HAKOBE_PLACE_FOLDER)).release();
        ASSERT_NE(reader, nullptr) << failure.toStdString();
    }
    static void TearDownTestSuite() {
        delete reader;
        reader = nullptr;
    }
    static KanaReader* reader;
};

KanaReader* StationNameTest::reader = nullptr;

// A station is read as it is named wherever it stands as a whole name: alone, as the stop an
// announcement comes to, and before a place suffix.
TEST_P(StationNameTest, ReadsTheStationsNameAsAWholeName) {
#ifndef HAKOBE_HAVE_PLACE_DICTIONARY
    GTEST_SKIP() << "built without skkdic-extra";
#endif
    ASSERT_NE(reader, nullptr);
    const QString name = QString::fromUtf8(GetParam().name);
    const QString reading = QString::fromUtf8(GetParam().reading);
    EXPECT_EQ(reader->readingOf(name), reading);
    EXPECT_EQ(reader->readingOf(QStringLiteral("次は、") + name + QStringLiteral("です。")),
              QStringLiteral("ツギワ、") + reading + QStringLiteral("デス。"));
    EXPECT_EQ(reader->readingOf(name + QStringLiteral("駅前")),
              reading + QStringLiteral("エキマエ"));
}

// 十三 and 熊谷 are read other ways as other places too; the station's one reading wins.
INSTANTIATE_TEST_SUITE_P(
    Stations, StationNameTest,
    testing::Values(StationCase{"十三", "ジュウソウ"}, StationCase{"熊谷", "クマガヤ"},
                    StationCase{"放出", "ハナテン"}, StationCase{"取手", "トリデ"},
                    StationCase{"直方", "ノオガタ"}, StationCase{"大通", "オオドオリ"},
                    StationCase{"諫早", "イサハヤ"}));

INSTANTIATE_TEST_SUITE_P(Sentences, KanaReaderTest,
                         testing::Values(
                             // The particle は is read ワ, punctuation stays for the pauses.
                             ReadingCase{"次は、市役所前です。", "ツギワ、シヤクショマエデス。"},
                             // Long vowels as the pronunciation has them, not as spelled (キョウ).
                             ReadingCase{"今日はバスが来る", "キョーワバスガクル"},
                             // Words the dictionary does not know keep their written form...
                             ReadingCase{"ぴよぴよ線", "ぴよぴよセン"},
                             // ...with wide letters and half-width katakana made ordinary.
                             ReadingCase{"ＸＹＺ行き", "XYZユキ"},
                             ReadingCase{"ｶﾀｶﾅ駅", "カタカナエキ"},
                             // Blanks between words stay as one space.
                             ReadingCase{"次は 終点", "ツギワ シューテン"}, ReadingCase{"", ""}));

// Numbers inside sentences: the words around them are read as before.
INSTANTIATE_TEST_SUITE_P(
    Numbers, KanaReaderTest,
    testing::Values(ReadingCase{"次は、西11丁目です。", "ツギワ、ニシジュウイッチョウメデス。"},
                    ReadingCase{"北24条西3丁目", "キタニジュウヨジョウニシサンチョウメ"},
                    ReadingCase{"3番のりばから12:30に発車します",
                                "サンバンノリバカラジュウニジサンジュップンニハッシャシマス"},
                    ReadingCase{"運賃は210円です", "ウンチンワニヒャクジュウエンデス"},
                    ReadingCase{"六本木一丁目", "ロッポンギイッチョウメ"}));

// Verbs written with their okurigana, in the forms announcements use; the kana after the
// kanji are said once.
INSTANTIATE_TEST_SUITE_P(
    Okurigana, KanaReaderTest,
    testing::Values(ReadingCase{"停まって", "トマッテ"}, ReadingCase{"停まります", "トマリマス"},
                    ReadingCase{"停まる", "トマル"}, ReadingCase{"停まった", "トマッタ"},
                    ReadingCase{"停まれば", "トマレバ"}, ReadingCase{"止まって", "トマッテ"},
                    ReadingCase{"閉まります", "シマリマス"}, ReadingCase{"下がって", "サガッテ"},
                    ReadingCase{"曲がります", "マガリマス"}, ReadingCase{"揺れます", "ユレマス"},
                    ReadingCase{"掴まって", "ツカマッテ"}, ReadingCase{"終わります", "オワリマス"},
                    ReadingCase{"来ます", "キマス"}, ReadingCase{"見て", "ミテ"}));

// What the bus says every day, read as a bus says it: words the context decides (方, 行き,
// 降り, 後払い) beside phrases that read right without any rule.
INSTANTIATE_TEST_SUITE_P(
    Announcements, KanaReaderTest,
    testing::Values(
        ReadingCase{"お降りの方はボタンを押してください", "オオリノカタワボタンヲオシテクダサイ"},
        ReadingCase{"お降りの方がいらっしゃいましたら", "オオリノカタガイラッシャイマシタラ"},
        ReadingCase{"お体の不自由な方に席をおゆずりください",
                    "オカラダノフジユーナカタニセキヲオユズリクダサイ"},
        ReadingCase{"お年寄りの方", "オトシヨリノカタ"},
        ReadingCase{"駅の方へ参ります", "エキノホーエマイリマス"},
        ReadingCase{"こちらの方が早い", "コチラノホーガハヤイ"},
        ReadingCase{"便利な方が", "ベンリナホーガ"},
        ReadingCase{"このバスは東京駅行きです", "コノバスワトーキョーエキユキデス"},
        ReadingCase{"市役所前行き", "シヤクショマエユキ"},
        ReadingCase{"学校へ行きます", "ガッコーエイキマス"},
        ReadingCase{"運賃は後払いです", "ウンチンワアトバライデス"},
        ReadingCase{"バスが停まってから席をお立ちください",
                    "バスガトマッテカラセキヲオタチクダサイ"},
        ReadingCase{"両替は停車中にお願いします", "リョーガエワテイシャチューニオネガイシマス"},
        ReadingCase{"つり革におつかまりください", "ツリカワニオツカマリクダサイ"},
        ReadingCase{"優先席付近では携帯電話の電源をお切りください",
                    "ユーセンセキフキンデワケイタイデンワノデンゲンヲオキリクダサイ"},
        ReadingCase{"お忘れ物のないようご注意ください", "オワスレモノノナイヨーゴチューイクダサイ"},
        ReadingCase{"整理券をお取りください", "セイリケンヲオトリクダサイ"},
        ReadingCase{"扉が閉まります", "トビラガシマリマス"},
        ReadingCase{"十分ご注意ください", "ジューブンゴチューイクダサイ"},
        ReadingCase{"ご乗車ありがとうございます", "ゴジョーシャアリガトーゴザイマス"},
        ReadingCase{"次は終点です", "ツギワシューテンデス"}));

}  // namespace
