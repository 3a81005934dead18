/*
 * Checks that a RuntimeError gives back its number and Japanese description, and that errorBoxText
 * joins them with CRLF line breaks, adding the module line only when a module is passed.
 */
#include <gtest/gtest.h>

#include "platform/runtime_error.h"

TEST(RuntimeError, CarriesNumberAndStandardDescription) {
    RuntimeError e(err::SubscriptOutOfRange);
    EXPECT_EQ(e.number(), 9);
    EXPECT_EQ(e.description(), QStringLiteral("インデックスが有効範囲にありません。"));
}

TEST(RuntimeError, BoxTextHasCodeDescriptionAndOptionalModule) {
    RuntimeError e(err::FileNotFound);
    EXPECT_EQ(errorBoxText(e), QStringLiteral("エラー Code:53\r\n内容:ファイルが見つかりません。"));
    EXPECT_EQ(errorBoxText(e, u"mdlIniIo.LoadIni()"),
              QStringLiteral("エラー Code:53\r\n内容:ファイルが見つかりません。\r\n"
                             "モジュール:mdlIniIo.LoadIni()"));
}

TEST(RuntimeError, KnownNumbersHaveTheirOwnText) {
    // 12345 stands for a number without its own text, giving the fallback the listed ones must
    // differ from.
    const QString generic = standardErrorDescription(12345);
    for (int n : {5, 6, 7, 9, 13, 52, 53, 54, 55, 57, 61, 62, 70, 75, 76, 321, 380, 481}) {
        EXPECT_NE(standardErrorDescription(n), generic) << n;
    }
}
