/*
 * Works on raw bytes ahead of decoding: one function cuts the view at the first end mark, the
 * other walks it a character at a time from lead byte to finished code point.
 */
#include "platform/text_bytes.h"

namespace text_bytes {

QByteArrayView beforeEndOfFileMark(QByteArrayView bytes) {
    const qsizetype mark = bytes.indexOf('\x1A');
    return mark >= 0 ? bytes.first(mark) : bytes;
}

bool isValidUtf8(QByteArrayView bytes) {
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int trailing = 0;
        char32_t code = 0;
        char32_t lowest = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            trailing = 1, code = lead & 0x1F, lowest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trailing = 2, code = lead & 0x0F, lowest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trailing = 3, code = lead & 0x07, lowest = 0x10000;
        } else {
            return false;
        }
        // The last byte needed sits at i + trailing: a 3-byte character at index 4 needs a size of
        // at least 7. This keeps the reads below inside the view.
        if (i + trailing >= bytes.size()) return false;
        for (int k = 1; k <= trailing; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // E0 80 AF passes the byte checks but gives 0x2F, below 0x800, so it is overlong; ED A0 80
        // gives 0xD800, a surrogate.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += trailing + 1;
    }
    return true;
}

}  // namespace text_bytes
