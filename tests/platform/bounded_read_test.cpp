/*
 * Checks that readAtMost returns the whole file when it fits the limit and exactly one byte more
 * than the limit when it does not, so a caller can detect an oversized file from the length alone.
 * The limit is tested from both sides, and again on a file that grows while it is open.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/bounded_read.h"

namespace {

// The file is closed when this function returns, which writes out its buffer before the caller
// opens the path.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

struct ReadCase {
    qsizetype fileBytes;
    qsizetype expected;  // bytes read with a limit of 100
};

class ReadAtMost : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadAtMost, ReadsTheWholeFileOrOneByteOverTheLimit) {
    QTemporaryDir dir;
    const QByteArray bytes(GetParam().fileBytes, 'a');
    QFile file(writeFile(dir, bytes));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray read = readAtMost(file, 100);
    EXPECT_EQ(read.size(), GetParam().expected);
    // Compares with the start of the file: for 100,000 bytes and a limit of 100, the first 101.
    EXPECT_EQ(read, bytes.first(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadAtMost,
                         testing::Values(ReadCase{0, 0}, ReadCase{1, 1}, ReadCase{99, 99},
                                         ReadCase{100, 100}, ReadCase{101, 101},
                                         ReadCase{100'000, 101}));

TEST(ReadAtMostGrowing, AFileThatGrowsAfterItIsOpenedIsReadToItsNewEnd) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, QByteArray(10, 'a'));
    QFile reader(path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    ASSERT_EQ(reader.size(), 10);
    QFile writer(path);
    ASSERT_TRUE(writer.open(QIODevice::Append));
    writer.write(QByteArray(200'000, 'b'));
    // Without the flush the new bytes could still sit in the writer's buffer, out of the reader's
    // sight.
    writer.flush();
    // Over the limit: one byte over says so.
    EXPECT_EQ(readAtMost(reader, 150'000).size(), 150'001);

    // The first read left the position at 150,001, so the reader goes back to the start to get all
    // 10 + 200,000 bytes.
    ASSERT_TRUE(reader.seek(0));
    // Within the limit: all of it, not only the size it had when opened.
    const QByteArray all = readAtMost(reader, 1'000'000);
    EXPECT_EQ(all.size(), 200'010);
    EXPECT_TRUE(all.endsWith('b'));
}

}  // namespace
