#include "fuzz/fuzz_support.h"
#include "platform/runtime_error.h"
#include "sound/tape_file.h"

namespace {

// A route read before the fuzzed one, so that what a failed read keeps is seen.
TapeState previousRoute() {
    TapeState state;
    state.TapeData = {{QStringLiteral("前の一"), 1, 1}, {QStringLiteral("前の二"), 0, 2}};
    state.TapeCount = 2;
    state.TapePos = 2;
    return state;
}

bool sameState(const TapeState& a, const TapeState& b) {
    return a.TapeData == b.TapeData && a.TapeCount == b.TapeCount && a.TapePos == b.TapePos;
}

}  // namespace

// The input is an announcement file, read as route 7. A read that succeeds has one entry per
// line and starts before the first; one that fails names its error and points at the record
// that failed (one past the last line when a line held too many fields); reading the same
// bytes again gives the same state; and the bytes from a Ctrl-Z on change nothing.
void fuzzTapeFile(QByteArrayView data) {
    writeScratchFile(QStringLiteral("7tp.csv"), data);

    TapeState state = previousRoute();
    const TapeReadResult result = readTapeFile(fuzzScratchFolder(), QStringLiteral("7"), state);
    if (result.ok) {
        FUZZ_CHECK(result.errorNumber == 0);
        FUZZ_CHECK(state.TapeCount >= 1);
        // Records only: the lines past them read as empty announcements.
        FUZZ_CHECK(state.TapeData.size() <= static_cast<size_t>(state.TapeCount));
        FUZZ_CHECK(state.entry(state.TapeCount) != nullptr);
        FUZZ_CHECK(state.entry(state.TapeCount + 1) == nullptr);
        FUZZ_CHECK(state.TapePos == 0);
    } else {
        FUZZ_CHECK(result.errorNumber != 0);
        FUZZ_CHECK(!result.error.isEmpty());
        if (state.TapeCount == 0) {
            // An empty file: only the count changes.
            FUZZ_CHECK(result.errorNumber == err::InputPastEnd);
            TapeState expected = previousRoute();
            expected.TapeCount = 0;
            FUZZ_CHECK(sameState(state, expected));
        } else {
            FUZZ_CHECK(state.TapeData.size() <= static_cast<size_t>(state.TapeCount));
            FUZZ_CHECK(state.TapePos >= 1);
            // One past the last line only when a line held more records than one.
            FUZZ_CHECK(state.TapePos <= state.TapeCount ||
                       (state.TapePos == state.TapeCount + 1 &&
                        result.errorNumber == err::SubscriptOutOfRange));
        }
    }

    TapeState again = previousRoute();
    const TapeReadResult second = readTapeFile(fuzzScratchFolder(), QStringLiteral("7"), again);
    FUZZ_CHECK(second.ok == result.ok);
    FUZZ_CHECK(second.errorNumber == result.errorNumber);
    FUZZ_CHECK(second.encoding == result.encoding);
    FUZZ_CHECK(sameState(again, state));

    // Nothing from a Ctrl-Z on is read: the file cut there reads the same, in the same encoding.
    // (Only below the size limit, which is on the whole file.)
    const qsizetype mark = data.indexOf('\x1A');
    if (mark >= 0 && data.size() <= kMaxTapeFileBytes) {
        writeScratchFile(QStringLiteral("7tp.csv"), data.first(mark));
        TapeState cut = previousRoute();
        const TapeReadResult third = readTapeFile(fuzzScratchFolder(), QStringLiteral("7"), cut);
        FUZZ_CHECK(third.ok == result.ok);
        FUZZ_CHECK(third.errorNumber == result.errorNumber);
        FUZZ_CHECK(third.encoding == result.encoding);
        FUZZ_CHECK(sameState(cut, state));
    }
}
