#include <gtest/gtest.h>

#include <QDir>

#include "control/fare_load_message.h"
#include "platform/runtime_error.h"

namespace {

// Each message a fare file that did not load gives, with the file it names in place of %1.
TEST(FareLoadMessage, NamesTheFileRead) {
    const QString path = QDir::current().absoluteFilePath("fare/24.hy3");
    const struct {
        FareLoadResult result;
        QString text;
    } cases[] = {
        {FareLoadResult::of(FareLoadResult::NotFound),
         "指定した系統のデータがありません...\r\nファイル：%1"},
        {FareLoadResult::of(FareLoadResult::NoData),
         "指定した系統はデータの数が0(未登録)の可能性があります...\r\nファイル：%1"},
        {FareLoadResult::of(FareLoadResult::SectionTooLarge),
         "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい."
         "\r\nファイル：%1"},
        {FareLoadResult::of(FareLoadResult::NotFareData), "運賃データではありません（%1）"},
        {FareLoadResult::failed(RuntimeError(err::InputPastEnd)),
         "ファイルにこれ以上データがありません。\r\nファイル：%1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fareLoadStatusName(c.result.status));
        EXPECT_EQ(fareLoadMessage(c.result, path), c.text.arg(QDir::toNativeSeparators(path)));
    }
}

// With no fare folder set the file is looked for in the working folder, which the message
// then names in full.
TEST(FareLoadMessage, ABareFileNameIsNamedWithItsFolder) {
    const QString named =
        fareLoadMessage(FareLoadResult::of(FareLoadResult::NotFareData), "24.hy3");
    EXPECT_EQ(named,
              QStringLiteral("運賃データではありません（%1）")
                  .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath("24.hy3"))));
}

}  // namespace
