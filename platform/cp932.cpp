/*
 * Converts between code page 932 bytes and UTF-16 text through lookup tables that are filled on
 * first use and only read afterwards. Decoding settles one character and its length at a time,
 * starting from a character's first byte. Encoding looks each UTF-16 unit up in the reverse map;
 * the strict form, the '?' form and the search for the first unencodable character differ in what
 * they do on a miss. A miss is code 0, which is also the real code of U+0000, so each of them
 * tests for that character itself.
 */
#include "platform/cp932.h"

#include <iconv.h>

#include <array>
#include <unordered_map>
#include <vector>

namespace cp932 {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kUnassigned = 0;  // no character in the table (U+0000 is only ever byte 0x00)

// The trail range overlaps ASCII letters and the lead bytes: 0x41 is 'A' on its own but can also
// end a pair. A byte's role therefore depends on the one before it, and reading must start at a
// character's first byte.
bool isTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// The code page as two tables, filled once from the C library's CP932 converter. That
// converter follows the Windows tables, including Windows' choice among duplicate codes
// when encoding (U+2252 is 0x81E0, U+2170 is 0xFA40).
class CodeTables {
  public:
    // A function-local static is built once, by the first caller, even when several threads arrive
    // together.
    static const CodeTables& instance() {
        static const CodeTables tables;
        return tables;
    }

    char16_t single(unsigned char byte) const { return single_[byte]; }

    // The index is the code itself, lead byte high: 0x82 and 0xA0 read entry 0x82A0. With 0x10000
    // entries no pair of bytes can fall outside.
    char16_t pair(unsigned char lead, unsigned char trail) const {
        return double_[(lead << 8) | trail];
    }

    // 0 when the character has no code, else the one or two bytes (single bytes below 0x100).
    uint16_t code(char16_t ch) const {
        auto it = encode_.find(ch);
        return it == encode_.end() ? 0 : it->second;
    }

  private:
    CodeTables() : double_(0x10000, kUnassigned) {
        iconv_t toUtf16 = iconv_open("UTF-16LE", "CP932");
        iconv_t fromUtf16 = iconv_open("CP932", "UTF-16LE");

        for (int b = 0; b < 0x100; ++b) {
            single_[b] = kUnassigned;
        }
        for (int b = 0; b < 0x80; ++b) {
            single_[b] = static_cast<char16_t>(b);
        }
        // Half-width katakana run in the same order in both codes: byte 0xB1 gives 0xFF61 + 0x10,
        // U+FF71.
        for (int b = 0xA1; b <= 0xDF; ++b) {
            single_[b] = static_cast<char16_t>(0xFF61 + (b - 0xA1));
        }
        // Bytes that Windows maps although they stand for no character.
        single_[0x80] = 0x0080;
        single_[0xA0] = 0xF8F0;
        single_[0xFD] = 0xF8F1;
        single_[0xFE] = 0xF8F2;
        single_[0xFF] = 0xF8F3;

        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLeadByte(static_cast<unsigned char>(lead))) {
                continue;
            }
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (isTrailByte(static_cast<unsigned char>(trail))) {
                    double_[(lead << 8) | trail] = convertPair(toUtf16, lead, trail);
                }
            }
        }

        // Single bytes are entered before pairs, so a one-byte code wins if a character has both.
        // Byte 0 is let in by number because its character equals kUnassigned.
        for (int b = 0; b < 0x100; ++b) {
            if (b == 0 || single_[b] != kUnassigned) {
                encode_.emplace(single_[b], static_cast<uint16_t>(b));
            }
        }
        // Codes are walked upwards, so the fallback is the lowest code that holds the character,
        // and later duplicates are skipped. U+2170 is met first at 0xEEEF, yet the library's
        // answer, 0xFA40, is what gets stored.
        for (size_t code = 0; code < double_.size(); ++code) {
            char16_t ch = double_[code];
            if (ch != kUnassigned && !encode_.contains(ch)) {
                encode_.emplace(ch, encodeWithLibrary(fromUtf16, ch, static_cast<uint16_t>(code)));
            }
        }

        iconv_close(toUtf16);
        iconv_close(fromUtf16);
    }

    // Gives the character only when the pair makes exactly one UTF-16 unit. The second place in
    // the output lets a longer result show up in outLeft and be turned down instead of being cut.
    static char16_t convertPair(iconv_t cd, int lead, int trail) {
        char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        char16_t out[2] = {};
        char* inPtr = in;
        char* outPtr = reinterpret_cast<char*>(out);
        size_t inLeft = sizeof in;
        size_t outLeft = sizeof out;
        // Puts the shared converter back in its initial state, so that a pair refused earlier
        // cannot affect this one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) ||
            outLeft != sizeof out - sizeof(char16_t)) {
            return kUnassigned;
        }
        return out[0];
    }

    // The code Windows writes for a character that may have several; the first code found
    // in the table when the library has no opinion.
    static uint16_t encodeWithLibrary(iconv_t cd, char16_t ch, uint16_t fallback) {
        char16_t in[1] = {ch};
        unsigned char out[4] = {};
        char* inPtr = reinterpret_cast<char*>(in);
        char* outPtr = reinterpret_cast<char*>(out);
        size_t inLeft = sizeof in;
        size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) ||
            sizeof out - outLeft != 2) {
            return fallback;
        }
        // The bytes are unsigned so that 0xFA is not sign-extended before the shift.
        return static_cast<uint16_t>((out[0] << 8) | out[1]);
    }

    std::array<char16_t, 0x100> single_{};
    std::vector<char16_t> double_;
    std::unordered_map<char16_t, uint16_t> encode_;
};

// Writes the high byte first, as the file has it: 0x82A0 becomes 0x82 0xA0, while 0x41 stays one
// byte.
void appendCode(QByteArray& out, uint16_t code) {
    if (code > 0xFF) {
        out.append(static_cast<char>(code >> 8));
    }
    out.append(static_cast<char>(code & 0xFF));
}

}  // namespace

bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

Decoded decodeAt(QByteArrayView bytes, qsizetype at) {
    const CodeTables& tables = CodeTables::instance();
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (!isLeadByte(byte)) return {QChar(tables.single(byte)), 1};
    // The size test comes first, so the byte after the last one is never read. Taking only the
    // lead byte here keeps a following line break or quote from being swallowed.
    if (at + 1 >= bytes.size() || !isTrailByte(static_cast<unsigned char>(bytes[at + 1]))) {
        return {QChar(kReplacement), 1};
    }
    const char16_t ch = tables.pair(byte, static_cast<unsigned char>(bytes[at + 1]));
    return {QChar(ch == kUnassigned ? kReplacement : ch), 2};
}

QString decode(QByteArrayView bytes) {
    QString text;
    // Each step adds one unit and takes at least one byte, so the text never outgrows this.
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const Decoded d = decodeAt(bytes, i);
        text.append(d.character);
        i += d.size;
    }
    return text;
}

std::optional<QByteArray> encode(QStringView text) {
    const CodeTables& tables = CodeTables::instance();
    QByteArray out;
    out.reserve(text.size() * 2);
    for (QChar ch : text) {
        uint16_t code = tables.code(ch.unicode());
        if (code == 0 && ch.unicode() != 0) {
            return std::nullopt;
        }
        appendCode(out, code);
    }
    return out;
}

QByteArray encodeLossy(QStringView text) {
    const CodeTables& tables = CodeTables::instance();
    QByteArray out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar ch = text[i];
        uint16_t code = tables.code(ch.unicode());
        if (code == 0 && ch.unicode() != 0) {
            // A surrogate pair is one character and so one '?'.
            if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                ++i;
            }
            code = '?';
        }
        appendCode(out, code);
    }
    return out;
}

std::optional<QChar> firstUnencodable(QStringView text) {
    const CodeTables& tables = CodeTables::instance();
    for (QChar ch : text) {
        if (ch.unicode() != 0 && tables.code(ch.unicode()) == 0) {
            return ch;
        }
    }
    return std::nullopt;
}

std::optional<char32_t> firstUnencodableCodePoint(QStringView text) {
    const std::optional<QChar> bad = firstUnencodable(text);
    if (!bad) {
        return std::nullopt;
    }
    // Finds the place again by value. An earlier occurrence of the same unit would itself have
    // been the first unencodable one, so the first match is the right place.
    const qsizetype at = text.indexOf(*bad);
    const QChar ch = text[at];
    if (ch.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        return QChar::surrogateToUcs4(ch, text[at + 1]);
    }
    return ch.unicode();
}

QString describeCharacter(char32_t character) {
    const QString shown = QString::fromUcs4(&character, 1);
    // Pads to at least four digits and lets longer codes run on: 0xE9 gives U+00E9, 0x1F600 gives
    // U+1F600.
    const QString code = QStringLiteral("U+%1").arg(uint(character), 4, 16, QChar('0')).toUpper();
    return QStringLiteral("「%1」(%2)").arg(shown, code);
}

}  // namespace cp932
