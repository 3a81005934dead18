/*
 * Splits raw bytes into lines, refuses binary or overlong ones, then decodes them all in one
 * encoding. The byte checks run over the whole text before any line is decoded. Problems carry the
 * line number counted from 1, so splitting must keep empty lines.
 */
#include "ticket/plugin_text.h"

#include <vector>

#include "platform/cp932.h"
#include "platform/text_bytes.h"

namespace ticket {
namespace {

std::vector<QByteArrayView> splitLines(QByteArrayView bytes) {
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            lines.push_back(bytes.sliced(start, i - start));
            // CR LF is one break; counting it twice would add an empty line and shift later
            // numbers.
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    // A break at the very end adds no empty line: "a\n" is one line.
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

std::variant<QStringList, PluginProblem> decodePluginText(QByteArrayView bytes) {
    bytes = text_bytes::beforeEndOfFileMark(bytes);
    // The mark is cut off before splitting, so it does not count towards the first line's length.
    const bool marked = bytes.startsWith(text_bytes::kUtf8ByteOrderMark);
    if (marked) bytes = bytes.sliced(text_bytes::kUtf8ByteOrderMark.size());

    const std::vector<QByteArrayView> raw = splitLines(bytes);
    for (size_t k = 0; k < raw.size(); ++k) {
        if (hasControlByte(raw[k])) return problemAt(k, "テキストファイルではありません");
        if (raw[k].size() > kMaxLineBytes) {
            return problemAt(k, "行が長すぎます（4096 バイトまで）");
        }
    }

    // Judged on the whole text: in a code page 932 file, a line that happens to be valid UTF-8 is
    // still decoded like the others.
    const bool utf8 = text_bytes::isValidUtf8(bytes);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(raw.size()));
    for (size_t k = 0; k < raw.size(); ++k) {
        if (utf8) {
            lines.append(QString::fromUtf8(raw[k]));
            continue;
        }
        // A mark says UTF-8, so the file is damaged rather than in another encoding.
        if (marked && !text_bytes::isValidUtf8(raw[k])) {
            return problemAt(k, "UTF-8 として正しくないバイトがあります");
        }
        // With a mark, this line has just been found valid; the damage is further down.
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
