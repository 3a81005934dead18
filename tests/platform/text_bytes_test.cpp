/*
 * Checks two helpers for raw file bytes: one decides whether they are valid UTF-8, the other cuts
 * them off before the first Ctrl+Z.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/text_bytes.h"

namespace {

struct Utf8Case {
    const char* name;
    QByteArray bytes;
    bool valid;
};

class IsValidUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(IsValidUtf8, KeepsToTheDefinition) {
    EXPECT_EQ(text_bytes::isValidUtf8(GetParam().bytes), GetParam().valid);
}

// The refused cases look almost right: C0 AF is '/' spread over two bytes, ED A0 80 is the
// surrogate U+D800, and F4 90 80 80 is U+110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsValidUtf8,
    testing::Values(
        Utf8Case{"empty", "", true}, Utf8Case{"ascii", "route,1,2", true},
        Utf8Case{"kana", "\xE3\x81\x82", true}, Utf8Case{"four_bytes", "\xF0\x9F\x9A\x8C", true},
        Utf8Case{"last_code_point", "\xF4\x8F\xBF\xBF", true},
        Utf8Case{"overlong", "\xC0\xAF", false}, Utf8Case{"overlong_three", "\xE0\x80\xAF", false},
        Utf8Case{"surrogate", "\xED\xA0\x80", false},
        Utf8Case{"past_last", "\xF4\x90\x80\x80", false}, Utf8Case{"cut_short", "\xE3\x81", false},
        Utf8Case{"stray_trail", "\x81", false}, Utf8Case{"shift_jis", "\x82\xA0", false}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

TEST(BeforeEndOfFileMark, EndsAtTheFirstCtrlZ) {
    EXPECT_EQ(text_bytes::beforeEndOfFileMark("a,1,2\r\n\x1A"), QByteArrayView("a,1,2\r\n"));
    // The literal is split because a hex escape takes every hex digit that follows, so the b would
    // become part of \x1A.
    EXPECT_EQ(text_bytes::beforeEndOfFileMark("a\x1A"
                                              "b\x1A"),
              QByteArrayView("a"));
    EXPECT_EQ(text_bytes::beforeEndOfFileMark("no mark"), QByteArrayView("no mark"));
    EXPECT_TRUE(text_bytes::beforeEndOfFileMark("\x1A").isEmpty());
}

}  // namespace
