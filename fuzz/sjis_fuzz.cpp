#include <algorithm>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/cp932.h"
#include "reslib/sjis_strings.h"

namespace {

int32_t int16At(QByteArrayView data, qsizetype at) {
    return static_cast<int16_t>(static_cast<uint8_t>(data[at]) | static_cast<uint8_t>(data[at + 1])
                                                                     << 8);
}

}  // namespace

// The input is two 16-bit numbers, a start and a length, then code page 932 text.
//  - The length in bytes is that of the lossy Shift-JIS form, and the whole range gives the
//    text back as that form decodes.
//  - Pieces cut between characters concatenate to the whole.
//  - Any piece is at most as long as asked, and empty from outside the text.
void fuzzSjisStrings(QByteArrayView data) {
    if (data.size() < 4) return;
    const int32_t start = int16At(data, 0);
    const int32_t length = int16At(data, 2);
    // The helpers work on stop names and labels; longer texts only slow the cuts below, which
    // take the whole text each time.
    const QString text =
        cp932::decode(data.sliced(4).first(std::min<qsizetype>(data.size() - 4, 512)));

    const QByteArray bytes = cp932::encodeLossy(text);
    const int32_t total = LenB_ASCII(text);
    FUZZ_CHECK(total == bytes.size());
    const QString whole = cp932::decode(bytes);
    FUZZ_CHECK(MidB_ASCII(text, 1, total) == whole);
    FUZZ_CHECK(MidB_ASCII(text, 1, total + 100) == whole);

    // Character boundaries of the Shift-JIS form, and a cut at every few of them as the
    // start byte decides.
    std::vector<int32_t> cuts{1};
    const int step = 1 + static_cast<uint8_t>(data[0]) % 4;
    int characters = 0;
    for (int32_t at = 0; at < total;) {
        at += cp932::isLeadByte(static_cast<unsigned char>(bytes[at])) ? 2 : 1;
        if (++characters % step == 0 || at >= total) cuts.push_back(at + 1);
    }
    QString joined;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        joined += MidB_ASCII(text, cuts[i], cuts[i + 1] - cuts[i]);
    }
    FUZZ_CHECK(joined == whole);

    const QString piece = MidB_ASCII(text, start, length);
    if (length <= 0 || start < 1 || start > total) {
        FUZZ_CHECK(piece.isEmpty());
    } else {
        FUZZ_CHECK(LenB_ASCII(piece) <= length);
    }
}
