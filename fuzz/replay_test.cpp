// Replays every seed and every input the fuzzing kept (tests/fuzz-regressions/<target>/)
// through the fuzz targets' own checks, in the normal build. A broken promise ends the test
// with the file named on the line before.
#include <cstdio>
#include <ostream>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/fuzz_support.h"

// Names the target in test output instead of its bytes.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

namespace {

class FuzzReplay : public ::testing::TestWithParam<FuzzTarget> {};

// The line goes out before the body runs, since an abort leaves no later chance to name the input.
void replay(const FuzzTarget& target, const QString& what, const QByteArray& bytes) {
    std::fprintf(stderr, "replaying %s %s\n", target.name, qPrintable(what));
    target.body(bytes);
}

// Feeds each matching file to the target, after the conversion in seeds if it has one, and returns
// how many there were. The default SampleSeeds converts nothing, so kept inputs go in byte for
// byte. A folder that does not exist lists no files and gives 0.
int replayFolder(const FuzzTarget& target, const QDir& folder, const QString& pattern,
                 const SampleSeeds& seeds = {}) {
    int replayed = 0;
    for (const QString& name : folder.entryList({pattern}, QDir::Files | QDir::Hidden)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        replay(target, file.fileName(), seeds.seed(file.readAll()));
        ++replayed;
    }
    return replayed;
}

// Generated seeds run first, then sample files, then kept inputs. Only the first two kinds count
// as seeds.
TEST_P(FuzzReplay, SeedsAndKeptInputsKeepEveryPromise) {
    const FuzzTarget& target = GetParam();
    const QDir source(QStringLiteral(HAKOBE_SOURCE_DIR));
    int seeds = 0;
    for (const QByteArray& seed : generatedSeeds(QString::fromLatin1(target.name))) {
        replay(target, QStringLiteral("generated seed %1").arg(seeds), seed);
        ++seeds;
    }
    for (const SampleSeeds& samples : sampleSeeds(QString::fromLatin1(target.name))) {
        seeds += replayFolder(target, source.filePath(QString::fromLatin1(samples.folder)),
                              QString::fromLatin1(samples.pattern), samples);
    }
    EXPECT_GT(seeds, 0) << "a target without seeds starts fuzzing from nothing";
    // The count is dropped here, so a target with no kept inputs still passes.
    replayFolder(target,
                 source.filePath(QStringLiteral("tests/fuzz-regressions/") +
                                 QString::fromLatin1(target.name)),
                 QStringLiteral("*"));
}

// Short inputs of every kind the readers must refuse or take without harm.
TEST_P(FuzzReplay, EdgeInputsKeepEveryPromise) {
    const FuzzTarget& target = GetParam();
    // The input with a NUL inside needs its length spelled out, as the constructor would otherwise
    // stop there and keep one byte of four. The literal split after \x1A keeps the b that follows
    // from being read as another hex digit.
    const QByteArray inputs[] = {
        QByteArray(),
        QByteArray(1, '\0'),
        QByteArray(1, '\xFF'),
        QByteArray(2, '\x81'),
        QByteArray(4, '\xFF'),
        QByteArray(600, '\x7F'),
        QByteArray(600, '\xE0'),
        QByteArray("\x01\x00\xFF\xFF", 4),
        QByteArray("GIF89a"),
        QByteArray("BM"),
        QByteArray("\xFF\xD8\xFF", 3),
        QByteArray("[Info]\r\nName=a\r\n"),
        QByteArray("\xEF\xBB\xBF"),
        QByteArray("a,1,2\r\n\x1A"
                   "b,x\r\n"),
        QByteArray("\xEF\xBB\xBF\"\xE3\x81\x82\",1,\x1A"),
    };
    int i = 0;
    for (const QByteArray& input : inputs)
        replay(target, QStringLiteral("edge %1").arg(i++), input);
}

// Runs both tests once for each entry of fuzzTargets(), so a target added to that table is
// replayed without a change here.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::ValuesIn(fuzzTargets().begin(), fuzzTargets().end()),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) {
                             // The target's name becomes part of the test's name, so it must be
                             // unique and made of letters and digits alone.
                             return std::string(info.param.name);
                         });

}  // namespace
