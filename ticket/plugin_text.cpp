#include "ticket/plugin_text.h"

#include <vector>

#include "platform/cp932.h"

namespace ticket {
namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

std::vector<QByteArrayView> splitLines(QByteArrayView bytes) {
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            lines.push_back(bytes.sliced(start, i - start));
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < bytes.size()) lines.push_back(bytes.sliced(start));
    return lines;
}

// Control bytes never occur inside a character of either encoding, so the raw bytes tell.
bool hasControlByte(QByteArrayView line) {
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return true;
    }
    return false;
}

// Characters cp932::decode gives for bytes that stand for none.
bool isUndecodable(QChar ch) {
    const char16_t c = ch.unicode();
    return c == 0xFFFD || c == 0x0080 || (c >= 0xF8F0 && c <= 0xF8F3);
}

PluginProblem problemAt(size_t index, const char* reason) {
    return {static_cast<int>(index + 1), QString::fromUtf8(reason)};
}

}  // namespace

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
        if (i + trailing >= bytes.size()) return false;
        for (int k = 1; k <= trailing; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += trailing + 1;
    }
    return true;
}

std::variant<QStringList, PluginProblem> decodePluginText(QByteArrayView bytes) {
    // Older editors end a text with Ctrl-Z, and text read line by line ends there. No byte of
    // a UTF-8 or code page 932 character is 0x1A, so the first one is the end.
    const qsizetype endMark = bytes.indexOf('\x1A');
    if (endMark >= 0) bytes.truncate(endMark);

    const bool marked = bytes.startsWith(kByteOrderMark);
    if (marked) bytes = bytes.sliced(kByteOrderMark.size());

    const std::vector<QByteArrayView> raw = splitLines(bytes);
    for (size_t k = 0; k < raw.size(); ++k) {
        if (hasControlByte(raw[k])) return problemAt(k, "テキストファイルではありません");
        if (raw[k].size() > kMaxLineBytes) {
            return problemAt(k, "行が長すぎます（4096 バイトまで）");
        }
    }

    const bool utf8 = isValidUtf8(bytes);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(raw.size()));
    for (size_t k = 0; k < raw.size(); ++k) {
        if (utf8) {
            lines.append(QString::fromUtf8(raw[k]));
            continue;
        }
        // A mark says UTF-8, so the file is damaged rather than in another encoding.
        if (marked && !isValidUtf8(raw[k])) {
            return problemAt(k, "UTF-8 として正しくないバイトがあります");
        }
        const QString line = marked ? QString::fromUtf8(raw[k]) : cp932::decode(raw[k]);
        for (QChar ch : line) {
            if (isUndecodable(ch)) {
                return problemAt(k, "UTF-8 としても Shift-JIS としても読めない文字があります");
            }
        }
        lines.append(line);
    }
    return lines;
}

}  // namespace ticket
