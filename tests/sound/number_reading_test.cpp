#include <gtest/gtest.h>

#include <QStringList>

#include "sound/engines/number_reading.h"

namespace {

struct NumberCase {
    const char* text;
    // Each settled part as "written=reading", joined by blanks, in the order of the text.
    const char* parts;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.text; }

std::string describe(const QString& text, const std::vector<FixedReading>& parts) {
    QStringList described;
    for (const FixedReading& part : parts) {
        described.append(text.mid(part.start, part.length) + u'=' + part.reading);
    }
    return described.join(u' ').toStdString();
}

class NumberReadingTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberReadingTest, ReadsNumbersAsSaid) {
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(describe(text, numberReadings(text)), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(
    Counters, NumberReadingTest,
    testing::Values(
        // 丁目 doubles its consonant after 一, 八 and 十, whatever comes before them.
        NumberCase{"西11丁目", "11丁目=ジュウイッチョウメ"},
        NumberCase{"1丁目", "1丁目=イッチョウメ"}, NumberCase{"8丁目", "8丁目=ハッチョウメ"},
        NumberCase{"20丁目", "20丁目=ニジュッチョウメ"}, NumberCase{"6丁目", "6丁目=ロクチョウメ"},
        NumberCase{"4丁目", "4丁目=ヨンチョウメ"},
        // 条 takes the old readings of 四, 七 and 九.
        NumberCase{"北24条", "24条=ニジュウヨジョウ"}, NumberCase{"4条", "4条=ヨジョウ"},
        NumberCase{"7条", "7条=ナナジョウ"}, NumberCase{"9条", "9条=クジョウ"},
        NumberCase{"1条", "1条=イチジョウ"},
        // 番 and 号 keep the plain reading.
        NumberCase{"3番のりば", "3番=サンバン"}, NumberCase{"1号", "1号=イチゴウ"},
        NumberCase{"4番線", "4番=ヨンバン"}, NumberCase{"9号", "9号=キュウゴウ"},
        // Fares, with the thousands' comma, and the sound changes of 百 and 千 in the number.
        NumberCase{"210円", "210円=ニヒャクジュウエン"}, NumberCase{"1000円", "1000円=センエン"},
        NumberCase{"1,000円", "1,000円=センエン"}, NumberCase{"4円", "4円=ヨエン"},
        NumberCase{"380円", "380円=サンビャクハチジュウエン"},
        NumberCase{"8600円", "8600円=ハッセンロッピャクエン"},
        NumberCase{"10000円", "10000円=イチマンエン"},
        NumberCase{"12000000", "12000000=センニヒャクマン"},
        // Times: 分 turns to プン after a closed sound.
        NumberCase{"12:30発", "12:30=ジュウニジサンジュップン"},
        NumberCase{"9:05", "9:05=クジゴフン"}, NumberCase{"7:00", "7:00=ナナジ"},
        NumberCase{"4時3分", "4時=ヨジ 3分=サンプン"}, NumberCase{"3階", "3階=サンガイ"},
        // Wide digits are digits.
        NumberCase{"３番", "３番=サンバン"},
        NumberCase{"１２：３０", "１２：３０=ジュウニジサンジュップン"},
        // A comma that does not group thousands and a colon that is no time separate numbers.
        NumberCase{"1,2", "1=イチ 2=ニ"}, NumberCase{"25:00", "25=ニジュウゴ 00=ゼロ"},
        // Kanji numerals before the counters of addresses; elsewhere they are left alone.
        NumberCase{"一丁目", "一丁目=イッチョウメ"}, NumberCase{"八丁目", "八丁目=ハッチョウメ"},
        NumberCase{"十丁目", "十丁目=ジュッチョウメ"},
        NumberCase{"六本木一丁目", "一丁目=イッチョウメ"},
        NumberCase{"二十四番", "二十四番=ニジュウヨンバン"}, NumberCase{"二番町", "二番=ニバン"},
        NumberCase{"十三", ""}, NumberCase{"十分ご注意ください", ""}, NumberCase{"四条", ""},
        NumberCase{"万円", ""}, NumberCase{"次は、市役所前です。", ""}));

}  // namespace
