/*
 * Both functions encode the text to code page 932 first and then count or cut bytes, not
 * characters.
 */
#include "reslib/sjis_strings.h"

#include "platform/cp932.h"

int32_t LenB_ASCII(QStringView text) {
    return static_cast<int32_t>(cp932::encodeLossy(text).size());
}

QString MidB_ASCII(QStringView text, int32_t start, int32_t length) {
    const QByteArray bytes = cp932::encodeLossy(text);
    if (start < 1 || length <= 0 || start > bytes.size()) {
        return {};
    }
    const qsizetype from = start - 1;
    // With 6 bytes, start 5 and length 4, from is 4 and only the 2 bytes left are taken.
    const qsizetype count = std::min<qsizetype>(length, bytes.size() - from);
    return cp932::decode(QByteArrayView(bytes).sliced(from, count));
}
