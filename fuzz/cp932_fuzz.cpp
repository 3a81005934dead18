#include <QChar>

#include "fuzz/fuzz_support.h"
#include "platform/cp932.h"

// The input is taken twice: as code page 932 bytes and as UTF-16 text.
//  - A decoding without U+FFFD is text code page 932 can hold, and encoding it decodes back
//    to the same text (the bytes may differ: Windows gives some characters two codes).
//  - Encoding fails exactly when a character has no code page 932 form, and the lossy form
//    agrees with the exact one where there is one.
void fuzzCp932(QByteArrayView data) {
    const QString text = cp932::decode(data);
    FUZZ_CHECK(text.size() <= data.size());
    if (!text.contains(QChar(0xFFFD))) {
        const std::optional<QByteArray> bytes = cp932::encode(text);
        FUZZ_CHECK(bytes.has_value());
        FUZZ_CHECK(bytes->size() == data.size());
        FUZZ_CHECK(cp932::decode(*bytes) == text);
        FUZZ_CHECK(cp932::encodeLossy(text) == *bytes);
        FUZZ_CHECK(!cp932::firstUnencodableCodePoint(text).has_value());
    }

    const QString utf16(reinterpret_cast<const QChar*>(data.data()), data.size() / 2);
    const std::optional<QByteArray> encoded = cp932::encode(utf16);
    const std::optional<char32_t> missing = cp932::firstUnencodableCodePoint(utf16);
    FUZZ_CHECK(encoded.has_value() == !missing.has_value());
    FUZZ_CHECK(cp932::firstUnencodable(utf16).has_value() == missing.has_value());
    if (encoded) {
        FUZZ_CHECK(cp932::encodeLossy(utf16) == *encoded);
        const QString back = cp932::decode(*encoded);
        FUZZ_CHECK(back.size() == utf16.size());
        FUZZ_CHECK(cp932::encode(back) == encoded);
    } else {
        FUZZ_CHECK(!cp932::describeCharacter(*missing).isEmpty());
    }
}
