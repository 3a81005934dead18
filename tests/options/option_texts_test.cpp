/*
 * Pins the Japanese texts of the option dialog: the numbering style list, the search for
 * characters code page 932 cannot hold with the message built from its result, and the sound box
 * names. The texts are compared literally, so a change of wording has to be made here as well.
 */
#include <gtest/gtest.h>

#include "options/option_texts.h"

namespace {

TEST(OptionTexts, TwelveNumberingStylesEndInTheLastLabelsNumber) {
    const QStringList items = seiriNumStyleItems();
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items[0], QStringLiteral("1,2,3... 40 （既定の表示）"));
    EXPECT_EQ(items[1], QStringLiteral("0,1,2... 39"));
    EXPECT_EQ(items[6], QStringLiteral("「券なし」、1,2... 39"));
    EXPECT_EQ(items[11], QStringLiteral("(無地)、2,3... 40"));
}

TEST(OptionTexts, TextsCodePage932CannotHoldAreFoundWhole) {
    EXPECT_FALSE(firstUnstorableCharacter(u"C:/運賃データ/～①"));
    // The bus takes two UTF-16 units, yet it must come back as the one code point U+1F68C, not as
    // half a pair.
    EXPECT_EQ(firstUnstorableCharacter(u"/home/バス🚌/fare"), U'🚌');
    EXPECT_EQ(firstUnstorableCharacter(u"ab\u00E9"), U'\u00E9');
    const QString message = unstorableTextMessage(QStringLiteral("系統設定時のサウンド"), U'🚌');
    EXPECT_TRUE(message.contains(QStringLiteral("「系統設定時のサウンド」")));
    EXPECT_TRUE(message.contains(QStringLiteral("U+1F68C")));
}

TEST(OptionTexts, SoundBoxesAreNamedByWhatTheyPlay) {
    EXPECT_EQ(soundBoxName(0), QStringLiteral("系統設定時のサウンド"));
    EXPECT_EQ(soundBoxName(3), QStringLiteral("放送前のサウンド"));
    EXPECT_EQ(soundBoxName(6), QStringLiteral("放送前のサウンド「3」の場合"));
    EXPECT_EQ(soundBoxName(7), QStringLiteral("送り・戻し時のサウンド"));
    EXPECT_EQ(soundBoxName(10), QStringLiteral("送り・戻し時のサウンド「3」の場合"));
    // A number with no text of its own gives an empty name.
    EXPECT_EQ(soundBoxName(2), QString());
}

}  // namespace
