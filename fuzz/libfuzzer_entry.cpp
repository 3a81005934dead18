// The libFuzzer entry of one target; HAKOBE_FUZZ_TARGET names which.
#include <cstring>

#include "fuzz/fuzz_support.h"

namespace {

FuzzBody chosenBody() {
    for (const FuzzTarget& target : fuzzTargets()) {
        if (std::strcmp(target.name, HAKOBE_FUZZ_TARGET) == 0) return target.body;
    }
    // Reached when no name matches. fuzzFail() does not return, so no value is needed here; the
    // joined literals require HAKOBE_FUZZ_TARGET to be a string literal.
    fuzzFail(__FILE__, __LINE__, "unknown target " HAKOBE_FUZZ_TARGET);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ensureFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Looked up on the first input only; later inputs reuse the pointer.
    static const FuzzBody body = chosenBody();
    body(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
