// Opening and saving routes: byte-for-byte round trips of the samples, edits that the
// simulator's reader sees, undo back to the bytes read, refusals and failed saves.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "control/fare_file.h"
#include "editor/route_document.h"
#include "tests/control/fare_bytes.h"
#include "tests/editor/editor_files.h"

using editor_files::bytesOf;
using editor_files::writeBytes;
using route_cells::columnOfCol;

namespace {

// The fare file and the announcement file that opening it must find. With tape as nullptr the test
// skips the announcement checks.
struct SampleRoute {
    const char* fare;
    const char* tape;  // as the file is spelled in sample/tape, or nullptr
};

class SampleRoundTrip : public testing::TestWithParam<SampleRoute> {};

TEST_P(SampleRoundTrip, SavingWithoutAnEditGivesTheSameBytes) {
    QTemporaryDir scratch;
    const QString root = editor_files::copySamples(scratch);
    const QString fare = root + "/fare/" + GetParam().fare;
    // Read before the document opens the file, so the later comparisons do not depend on the code
    // under test.
    const QByteArray fareBefore = bytesOf(fare);

    RouteDocument document;
    const FileOutcome opened = document.open(fare);
    ASSERT_TRUE(opened.ok) << opened.message.toStdString();
    EXPECT_TRUE(opened.notes.isEmpty());
    EXPECT_EQ(document.fareBytes(), fareBefore);
    QByteArray tapeBefore;
    if (GetParam().tape) {
        const QString tape = root + "/tape/" + GetParam().tape;
        // QFileInfo compares the files the paths lead to, so two spellings of one path still
        // match.
        EXPECT_EQ(QFileInfo(document.tapePath()), QFileInfo(tape));
        tapeBefore = bytesOf(tape);
        EXPECT_EQ(document.tapeBytes(), tapeBefore);
        EXPECT_GT(document.sentenceCount(), 0);
    }
    EXPECT_FALSE(document.isModified());

    ASSERT_TRUE(document.save().ok);
    EXPECT_EQ(bytesOf(fare), fareBefore);
    if (GetParam().tape) {
        EXPECT_EQ(bytesOf(document.tapePath()), tapeBefore);
    }
    // A save that spelled the name its own way, such as 8tp.csv for 8Tp.csv, would leave a fourth
    // file where the file system tells case apart.
    EXPECT_EQ(QDir(root + "/tape").entryList(QDir::Files).size(), 3) << "no new file";
}

// The first sample spells its announcement file with a capital T and the others do not, so the
// lookup has to cope with both.
INSTANTIATE_TEST_SUITE_P(Samples, SampleRoundTrip,
                         testing::Values(SampleRoute{"8.hy3", "8Tp.csv"},
                                         SampleRoute{"24.hy3", "24tp.csv"},
                                         SampleRoute{"123.hy3", "123tp.csv"}));

TEST(RouteDocument, AnEditSavedShowsInTheSimulatorsReaderAndUndoBringsTheBytesBack) {
    QTemporaryDir scratch;
    const QString fare = editor_files::copySamples(scratch) + "/fare/24.hy3";
    const QByteArray before = bytesOf(fare);
    RouteDocument document;
    ASSERT_TRUE(document.open(fare).ok);

    // setCell returns the reason for a refusal, or nothing when the edit was made, so EXPECT_FALSE
    // means that it was accepted.
    EXPECT_FALSE(document.setCell(3, columnOfCol(2), "230"));
    EXPECT_FALSE(document.setCell(3, route_cells::kNameColumn, "ひだまりの湯前"));
    EXPECT_TRUE(document.isModified());
    ASSERT_TRUE(document.save().ok);
    EXPECT_FALSE(document.isModified());

    FareFileContents read;
    ASSERT_EQ(readFareFile(fare, 1, read).status, FareLoadResult::Loaded);
    EXPECT_EQ(read.rows[3].Col(2), 230);
    EXPECT_EQ(read.rows[3].Chimei, "ひだまりの湯前");
    EXPECT_EQ(read.rows[3].Col(1), 270) << "the cells around stay";
    // The untouched row is compared as a whole with the one in the original sample, since the
    // scratch copy has been saved over by now.
    EXPECT_EQ(read.rows[2], [&] {
        FareFileContents original;
        readFareFile(QStringLiteral(HAKOBE_SAMPLE_DIR "/fare/24.hy3"), 1, original);
        return original.rows[2];
    }());

    // Two undos, since the two setCell calls are separate steps. The save in between moved the
    // unmodified state to after the edits, so going back behind it counts as a change that has to
    // be saved again.
    document.undoStack().undo();
    document.undoStack().undo();
    EXPECT_TRUE(document.isModified()) << "the saved state had the edits";
    ASSERT_TRUE(document.save().ok);
    EXPECT_EQ(bytesOf(fare), before);
}

TEST(RouteDocument, BytesAfterTheLastRecordAreKept) {
    QTemporaryDir scratch;
    const QString fare = scratch.filePath("5.hy3");
    // The extra bytes follow the three records. They must not be counted as a row, yet have to
    // come back on writing.
    const QByteArray bytes = fare_bytes::route(3) + "tail";
    writeBytes(fare, bytes);
    RouteDocument document;
    ASSERT_TRUE(document.open(fare).ok);
    EXPECT_EQ(document.rowCount(), 3);
    EXPECT_EQ(document.fareBytes(), bytes);
    // No announcement file lies near this route, and opening succeeds all the same with no
    // sentences and an empty path.
    EXPECT_EQ(document.sentenceCount(), 0);
    EXPECT_TRUE(document.tapePath().isEmpty());
}

// One fare file that must be refused, with the full message expected for it.
struct BadFile {
    const char* what;
    QByteArray bytes;  // empty: no file at all
    QString message;  // %1: the file, as route setting names it
};

class BadFareFile : public testing::TestWithParam<BadFile> {};

TEST_P(BadFareFile, IsRefusedWithTheSimulatorsMessageAndTheDocumentStaysAsItWas) {
    QTemporaryDir scratch;
    const QString good = editor_files::copySamples(scratch) + "/fare/8.hy3";
    RouteDocument document;
    ASSERT_TRUE(document.open(good).ok);
    // An unsaved edit gives the failing open something to lose: changed bytes, the modified flag
    // and one undo step, which are checked below.
    ASSERT_FALSE(document.setCell(1, columnOfCol(1), "200"));
    const QByteArray held = document.fareBytes();

    const QString bad = scratch.filePath("bad/7.hy3");
    // Tests for null, not for empty: QByteArray() leaves the file out, while an empty but non-null
    // array would be written as a file of no bytes.
    if (!GetParam().bytes.isNull()) writeBytes(bad, GetParam().bytes);
    int resets = 0;
    // Connected after the good file was opened, so only a reset caused by the refused open would
    // be counted.
    QObject::connect(&document, &RouteDocument::documentReset, [&] { ++resets; });
    const FileOutcome outcome = document.open(bad);

    EXPECT_FALSE(outcome.ok);
    // The message shows the path with the platform's own separators, so the expected text is built
    // the same way.
    EXPECT_EQ(outcome.message, GetParam().message.arg(QDir::toNativeSeparators(bad)));
    EXPECT_EQ(document.fareBytes(), held);
    EXPECT_EQ(document.farePath(), good);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.undoStack().count(), 1);
    EXPECT_EQ(resets, 0);
}

// Counts of 0, 1 and -1 have messages of their own, while the short file and the count of 302, one
// over the limit of 301 stops, end in the runtime's error text. In each message %1 becomes the
// path of the bad file.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFareFile,
    testing::Values(
        BadFile{"missing", QByteArray(), "指定した系統のデータがありません...\r\nファイル：%1"},
        BadFile{"count0", fare_bytes::route(0),
                "指定した系統はデータの数が0(未登録)の可能性があります...\r\nファイル：%1"},
        BadFile{"count1", fare_bytes::route(1),
                "指定した区間はデータの数よりも多いです...\r\n"
                "  解決法：正しい区間を入力して下さい.\r\nファイル：%1"},
        BadFile{"negative", fare_bytes::route(-1, 0), "運賃データではありません（%1）"},
        BadFile{"short", fare_bytes::route(4, 3),
                RuntimeError(err::InputPastEnd).description() + "\r\nファイル：%1"},
        BadFile{"over301", fare_bytes::route(302),
                RuntimeError(err::SubscriptOutOfRange).description() + "\r\nファイル：%1"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RouteDocument, AFailedSaveGivesTheReasonAndLeavesTheFile) {
    QTemporaryDir scratch;
    const QString fare = editor_files::copySamples(scratch) + "/fare/8.hy3";
    const QByteArray before = bytesOf(fare);
    RouteDocument document;
    ASSERT_TRUE(document.open(fare).ok);
    ASSERT_FALSE(document.setCell(0, columnOfCol(1), "150"));
    // Read-only mode makes opening for writing fail. This needs an ordinary user, because root may
    // write to the file regardless of its mode.
    ASSERT_EQ(chmod(QFile::encodeName(fare).constData(), 0444), 0);

    const FileOutcome outcome = document.save();
    // The mode is put back before anything is checked, so a failed expectation cannot leave the
    // file read-only.
    chmod(QFile::encodeName(fare).constData(), 0644);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains(RuntimeError(err::PermissionDenied).description()))
        << outcome.message.toStdString();
    EXPECT_EQ(bytesOf(fare), before);
    // The edit is still unsaved, so the flag has to stay set; closing the window asks only when it
    // is.
    EXPECT_TRUE(document.isModified());
}

TEST(RouteDocument, AnUnreadableAnnouncementFileIsNotedAndNeverWrittenOver) {
    QTemporaryDir scratch;
    const QString root = editor_files::copySamples(scratch);
    const QByteArray broken = "\"次は、本町です。\",99999,1\r\n";
    writeBytes(root + "/tape/8Tp.csv", broken);
    RouteDocument document;
    const FileOutcome opened = document.open(root + "/fare/8.hy3");
    ASSERT_TRUE(opened.ok);
    // The fare file is good, so the open succeeds, and the trouble with the announcements is
    // reported as a note instead of a failure.
    ASSERT_EQ(opened.notes.size(), 1);
    EXPECT_TRUE(opened.notes[0].contains("8Tp.csv"));
    EXPECT_EQ(document.sentenceCount(), 0);

    // Gives the document sentences of its own to write. The save must then fail rather than
    // replace a file whose content was never read in.
    ASSERT_GT(document.makeSentencesFromNames(), 0);
    const FileOutcome saved = document.save();
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(bytesOf(root + "/tape/8Tp.csv"), broken);
}

TEST(RouteDocument, ANewRouteSavesItsAnnouncementsInShiftJisBesideIt) {
    QTemporaryDir scratch;
    RouteDocument document;
    document.newRoute();
    ASSERT_FALSE(document.insertRows(0, 2));
    ASSERT_FALSE(document.paste(0, 0, "中央駅\t1\n本町\t2\t170\n"));
    // Two stops give one sentence, since the first stop, where the ride begins, gets none.
    ASSERT_EQ(document.makeSentencesFromNames(), 1);
    const QString fare = scratch.filePath("41.hy3");
    ASSERT_TRUE(document.saveAs(fare).ok);
    EXPECT_EQ(document.farePath(), fare);
    // The announcement name is made from the fare file's: 41.hy3 gives 41tp.csv in the same
    // folder.
    EXPECT_EQ(document.tapePath(), scratch.filePath("41tp.csv"));
    // The bytes are 次は、本町です。 in Shift-JIS inside quotes, then the two numbers 1 and 0 and a CRLF
    // line end. Written as escapes, they do not depend on the converter being tested.
    EXPECT_EQ(
        bytesOf(scratch.filePath("41tp.csv")),
        QByteArray("\"\x8E\x9F\x82\xCD\x81\x41\x96\x7B\x92\xAC\x82\xC5\x82\xB7\x81\x42\",1,0\r\n"));

    // A second document reads the files from disk, so nothing held in memory by the first can hide
    // a loss.
    RouteDocument again;
    ASSERT_TRUE(again.open(fare).ok);
    EXPECT_EQ(again.fareBytes(), document.fareBytes());
    ASSERT_EQ(again.sentenceCount(), 1);
    EXPECT_EQ(again.sentence(0).Text, "次は、本町です。");
}

TEST(RouteDocument, CsvExportAndImportGoThroughTheToolsConversion) {
    QTemporaryDir scratch;
    const QString fare = editor_files::copySamples(scratch) + "/fare/123.hy3";
    RouteDocument document;
    ASSERT_TRUE(document.open(fare).ok);
    const QString csv = scratch.filePath("123.csv");
    ASSERT_TRUE(document.exportCsv(csv).ok);
    // The export starts with the UTF-8 byte order mark and then the header line.
    EXPECT_TRUE(bytesOf(csv).startsWith("\xEF\xBB\xBF停留所名,整理券番号,1,2,"));

    RouteDocument other;
    other.newRoute();
    ASSERT_TRUE(other.importCsv(csv).ok);
    EXPECT_EQ(other.fareBytes(), bytesOf(fare));
    // The import is one undo step, so a single undo leads back to the empty new route.
    other.undoStack().undo();
    EXPECT_EQ(other.rowCount(), 0);

    writeBytes(csv, "停留所名,整理券番号\n中央駅,x\n");
    const FileOutcome refused = other.importCsv(csv);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.message.startsWith("行 2: ")) << refused.message.toStdString();
    EXPECT_EQ(other.rowCount(), 0);
}

TEST(RouteDocument, AnotherAnnouncementFileOpensAsAnEditThatUndoes) {
    QTemporaryDir scratch;
    const QString root = editor_files::copySamples(scratch);
    RouteDocument document;
    ASSERT_TRUE(document.open(root + "/fare/8.hy3").ok);
    const QString first = document.tapePath();
    // A name that does not follow from 8.hy3, so the path must come from the call itself.
    const QString other = root + "/tape/anything.csv";
    QFile::copy(root + "/tape/24tp.csv", other);

    ASSERT_TRUE(document.openTape(other).ok);
    EXPECT_EQ(document.tapePath(), other);
    EXPECT_EQ(document.tapeBytes(), bytesOf(other));
    EXPECT_FALSE(document.openTape(root + "/tape/none.csv").ok);
    EXPECT_EQ(document.tapePath(), other);
    // One undo restores both path and sentences. It also shows that the failed open of none.csv
    // left no undo step, for otherwise this undo would not reach the first file.
    document.undoStack().undo();
    EXPECT_EQ(document.tapePath(), first);
    EXPECT_EQ(document.tapeBytes(), bytesOf(first));
}

}  // namespace
