#pragma once

#include <QByteArrayView>

// The bytes of a text file as editors write them, before they are decoded.
namespace text_bytes {

constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

// The bytes up to the first Ctrl-Z (0x1A), the end-of-file mark older editors append: text
// read line by line ends there. No byte of a code page 932 or UTF-8 character is 0x1A (a code
// page 932 trail byte is at least 0x40, a UTF-8 multibyte one above 0x7F), so the first one
// is always the mark itself.
QByteArrayView beforeEndOfFileMark(QByteArrayView bytes);

// True when the bytes are UTF-8 as it is defined: no overlong forms, no surrogates, nothing
// past U+10FFFF, no sequence cut short by the end.
bool isValidUtf8(QByteArrayView bytes);

}  // namespace text_bytes
