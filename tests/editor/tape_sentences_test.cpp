// Announcement files split into sentences and written back: the bytes of sentences not
// edited come out as read, whatever the file's line ends, marks and blank lines.
#include <gtest/gtest.h>

#include "editor/tape_sentences.h"
#include "sound/tape_file.h"
#include "tests/editor/editor_files.h"

namespace {

// The sentences as the simulator's reader finds them in the bytes.
TapeText split(const QByteArray& bytes) {
    // readTapePath takes a path, not bytes, so the bytes first become a file in a folder that is
    // removed on return. splitTapeBytes then gets the encoding and the records that reading found,
    // so a split that disagrees with the reader shows up in these tests.
    QTemporaryDir scratch;
    editor_files::writeBytes(scratch.filePath("1tp.csv"), bytes);
    TapeState state;
    const TapeReadResult read = readTapePath(scratch.filePath("1tp.csv"), state);
    EXPECT_TRUE(read.ok) << read.error.toStdString();
    return splitTapeBytes(bytes, read.encoding, state.TapeData);
}

struct TapeCase {
    const char* what;
    QByteArray bytes;
    bool lineByLine;  // every sentence keeps its own line
};

class TapeRoundTrip : public testing::TestWithParam<TapeCase> {};

TEST_P(TapeRoundTrip, UneditedSentencesWriteTheBytesRead) {
    const TapeText tape = split(GetParam().bytes);
    EXPECT_EQ(tapeBytes(tape), GetParam().bytes);
    // whole is empty where the sentences carry their own lines. In recordOverTwoLines the first
    // record, "one",0 and then 2, spans two lines, so whole must be filled instead.
    EXPECT_EQ(tape.whole.isEmpty(), GetParam().lineByLine);
}

TEST_P(TapeRoundTrip, AnEditedSentenceIsWrittenAnewAndTheOthersStay) {
    TapeText tape = split(GetParam().bytes);
    ASSERT_GE(tape.sentences.size(), 2u);
    // The lead is carried over and the last member emptied, so the sentence is written from its
    // new values. For lfAndNoLastLineEnd, one,0,2 with a bare \n must come out as "ABC",1,3 with
    // \r\n.
    tape.sentences[0] = {{QStringLiteral("ABC"), 1, 3}, tape.sentences[0].lead, {}};
    const QByteArray written = tapeBytes(tape);
    EXPECT_TRUE(written.contains("\"ABC\",1,3\r\n")) << written.toStdString();

    QTemporaryDir scratch;
    editor_files::writeBytes(scratch.filePath("1tp.csv"), written);
    TapeState state;
    ASSERT_TRUE(readTapePath(scratch.filePath("1tp.csv"), state).ok);
    // The loop below indexes both lists with one counter, so a difference in size has to end the
    // test here.
    ASSERT_EQ(state.TapeData.size(), tape.sentences.size());
    for (size_t i = 0; i < tape.sentences.size(); ++i) {
        EXPECT_EQ(state.TapeData[i], tape.sentences[i].info) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TapeRoundTrip,
    testing::Values(TapeCase{"crlf", "\"one\",0,2\r\n\"two\",1,1\r\n", true},
                    TapeCase{"lfAndNoLastLineEnd", "one,0,2\n  \"two, too\" ,1,1", true},
                    TapeCase{"blankLinesAndEndMark",
                             "\r\n\"one\",0,2\r\n\r\n\"two\",1,1\r\n\r\n\x1A junk", true},
                    TapeCase{"utf8WithMark", "\xEF\xBB\xBF\"次は\",1,1\r\n\"終点\",1,3\r\n", true},
                    TapeCase{"cp932", "\"\x8E\x9F\x82\xCD\",1,1\r\n\"\x8F\x49\",0,0\r\n", true},
                    TapeCase{"recordOverTwoLines", "\"one\",0\r\n2\r\n\"two\",1,1\r\n", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(TapeSentences, AQuoteALineBreakOrACharacterShiftJisLacksIsRefused) {
    EXPECT_TRUE(sentenceRefusal(u"「\"」", TapeEncoding::Cp932));
    EXPECT_TRUE(sentenceRefusal(u"a\nb", TapeEncoding::Utf8));
    // é has no place in Shift_JIS, so Cp932 refuses it and the message must name the character and
    // its code point; the same text passes as Utf8.
    const auto refusal = sentenceRefusal(u"Café", TapeEncoding::Cp932);
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->contains("「é」(U+00E9)"));
    EXPECT_FALSE(sentenceRefusal(u"Café", TapeEncoding::Utf8));
    EXPECT_FALSE(sentenceRefusal(u"次は、本町です。", TapeEncoding::Cp932));
}

}  // namespace
