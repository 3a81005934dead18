#pragma once

#include <cstdint>

#include <QString>
#include <QStringView>

// Byte-wise helpers over the Shift-JIS form of a text, as the resource library offers them.
// The text crosses as an ANSI string, so a character without a code page 932 form counts as
// the one byte '?'.

// Number of Shift-JIS bytes of the text.
int32_t LenB_ASCII(QStringView text);

// The bytes start..start+length-1 (start counts from 1) as a text: fewer at the end, empty
// past the end or for a length of 0 or less. A piece that cuts a double-byte character in
// two decodes its broken half as code page 932 decoding does (see cp932::decode).
QString MidB_ASCII(QStringView text, int32_t start, int32_t length);
