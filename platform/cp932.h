#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text in code page 932 (Shift-JIS as Windows defines it), the encoding of every text in the
// fare, announcement and settings files.
namespace cp932 {

// True for the bytes that start a double-byte character (0x81-0x9F, 0xE0-0xFC).
bool isLeadByte(unsigned char byte);

// Decodes bytes the way Windows does (0x8160 is U+FF5E, 0x817C is U+FF0D, user-defined
// characters go to the private use area). Bytes that are not valid never stop the decoding:
//  - 0x80, 0xA0 and 0xFD-0xFF become U+0080, U+F8F0 and U+F8F1-U+F8F3, as Windows maps them,
//    so that they survive a round trip;
//  - a lead byte at the end of the data, or followed by a byte that cannot trail, becomes
//    U+FFFD and the following byte is read on its own;
//  - a lead and trail pair with no character assigned becomes one U+FFFD.
QString decode(QByteArrayView bytes);

// The character decode gives for the bytes from `at` on, and how many of them it takes: two
// for a lead byte with a byte after it that can trail, one otherwise. `at` must be inside.
struct Decoded {
    QChar character;
    qsizetype size = 1;
};
Decoded decodeAt(QByteArrayView bytes, qsizetype at);

// Encodes text, or gives nothing when a character has no code page 932 form.
std::optional<QByteArray> encode(QStringView text);

// Encodes text the way a Windows program hands a string to an ANSI interface: a character
// without a code page 932 form becomes '?'. Only for byte counts and byte-wise helpers,
// never for data that is stored.
QByteArray encodeLossy(QStringView text);

// The first character of the text that has no code page 932 form, if any.
std::optional<QChar> firstUnencodable(QStringView text);
// The same as a whole code point, so that a character outside the basic plane is named whole.
std::optional<char32_t> firstUnencodableCodePoint(QStringView text);

// A character as a message names it: 「あ」(U+3042).
QString describeCharacter(char32_t character);

}  // namespace cp932
