/*
 * Takes an announcement file apart into sentences with their original bytes and puts it together
 * again, so that lines left alone come back unchanged. splitTapeBytes pairs each line that is not
 * blank with the record of the same index; when the pairing fails it keeps the file whole instead.
 * tapeBytes then writes kept bytes where there are some and fresh lines elsewhere. sentenceRefusal
 * is the test for text that such a fresh line could not carry.
 */
#include "editor/tape_sentences.h"

#include "platform/cp932.h"
#include "platform/runtime_error.h"
#include "platform/text_bytes.h"
#include "sound/list_input.h"

namespace {

const QByteArray kLineEnd("\r\n");

QString decoded(const QByteArray& bytes, TapeEncoding encoding) {
    return encoding == TapeEncoding::Utf8 ? QString::fromUtf8(bytes) : cp932::decode(bytes);
}

bool isBlank(QByteArrayView line) {
    for (char c : line) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    }
    return true;
}

// The record a line holds by itself, or nothing when it holds more or less than one.
std::optional<TapeInfo> lineRecord(const QByteArray& line, TapeEncoding encoding) {
    // A RuntimeError from reading the fields means that the line is no complete record, which is
    // an answer here and not a failure to pass on.
    try {
        ListInput in(line);
        TapeInfo info;
        info.Text = decoded(in.textField(), encoding);
        info.StepFlag = in.int16Field();
        info.SndFlag = in.int16Field();
        if (!in.atEnd()) return std::nullopt;
        return info;
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// The lines of the bytes, each with its line end (CR LF, CR or LF) when it has one.
std::vector<QByteArray> linesOf(QByteArrayView bytes) {
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        lines.push_back(bytes.sliced(start, i + 1 - start).toByteArray());
        start = i + 1;
    }
    // Bytes after the last line end make a line without one: "a\r\n\nb" gives "a\r\n", "\n" and
    // "b".
    if (start < bytes.size()) lines.push_back(bytes.sliced(start).toByteArray());
    return lines;
}

QByteArray encoded(const QString& text, TapeEncoding encoding) {
    return encoding == TapeEncoding::Utf8 ? text.toUtf8() : cp932::encodeLossy(text);
}

}  // namespace

TapeText splitTapeBytes(const QByteArray& fileBytes, TapeEncoding encoding,
                        const std::vector<TapeInfo>& records) {
    TapeText tape;
    tape.encoding = encoding;
    const QByteArrayView text = text_bytes::beforeEndOfFileMark(fileBytes);
    QByteArrayView body = text;
    if (encoding == TapeEncoding::Utf8 && body.startsWith(text_bytes::kUtf8ByteOrderMark)) {
        tape.head = text_bytes::kUtf8ByteOrderMark.toByteArray();
        body = body.sliced(tape.head.size());
    }

    // Blank lines gather here until a sentence takes them; those left over after the last sentence
    // go to the tail.
    QByteArray lead;
    bool aligned = true;
    for (QByteArray& line : linesOf(body)) {
        if (isBlank(line)) {
            lead += line;
            continue;
        }
        const std::optional<TapeInfo> info = lineRecord(line, encoding);
        const size_t index = tape.sentences.size();
        // The line must give the very record the reader found at this index. A record spread over
        // two lines fails in lineRecord, and a surplus line fails the index test.
        if (!info || index >= records.size() || !(*info == records[index])) {
            aligned = false;
            break;
        }
        tape.sentences.push_back({*info, std::move(lead), std::move(line)});
        // A moved-from byte array has no promised content, so it is emptied before the next blank
        // lines are added.
        lead.clear();
    }
    if (aligned && tape.sentences.size() == records.size()) {
        // The size of text is the offset where the end-of-file mark begins, so the mark and what
        // follows it are kept too.
        tape.tail = lead + fileBytes.sliced(text.size());
        return tape;
    }

    // Starts afresh, because the sentences matched so far hold bytes that are also in whole. The
    // lines stay empty here, so after an edit every one of these sentences is written anew.
    TapeText kept;
    kept.encoding = encoding;
    kept.head = tape.head;
    kept.whole = fileBytes;
    kept.wholeInfos = records;
    for (const TapeInfo& info : records) kept.sentences.push_back({info, {}, {}});
    return kept;
}

QByteArray tapeBytes(const TapeText& tape) {
    if (!tape.whole.isEmpty()) {
        // Compares the sentences with those read, not a flag, so an edit that is undone by hand
        // brings the original bytes back.
        bool asRead = tape.sentences.size() == tape.wholeInfos.size();
        for (size_t i = 0; asRead && i < tape.sentences.size(); ++i) {
            asRead = tape.sentences[i].info == tape.wholeInfos[i];
        }
        if (asRead) return tape.whole;
    }
    QByteArray out = tape.head;
    for (const TapeSentence& sentence : tape.sentences) {
        // A last line kept as read may have had no line end; one is needed before another.
        if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r') && out != tape.head) {
            out += kLineEnd;
        }
        out += sentence.lead;
        if (!sentence.line.isEmpty()) {
            out += sentence.line;
        } else {
            // For the text A with the flags 1 and 0 this gives "A",1,0 and CR LF.
            out += '"' + encoded(sentence.info.Text, tape.encoding) + "\"," +
                   QByteArray::number(sentence.info.StepFlag) + ',' +
                   QByteArray::number(sentence.info.SndFlag) + kLineEnd;
        }
    }
    if (tape.whole.isEmpty()) out += tape.tail;
    return out;
}

std::optional<QString> sentenceRefusal(QStringView text, TapeEncoding encoding) {
    for (QChar c : text) {
        if (c == u'"') {
            return QStringLiteral(
                "放送文に「\"」は使えません。放送用データでは文の区切りになります。");
        }
        if (c == u'\r' || c == u'\n') {
            return QStringLiteral("放送文に改行は使えません。1 つの文は 1 行です。");
        }
    }
    // Only code page 932 is tested for characters it lacks; the quote and line break tests above
    // hold for both encodings.
    if (encoding == TapeEncoding::Cp932) {
        if (const auto character = cp932::firstUnencodableCodePoint(text)) {
            return QStringLiteral(
                       "放送文の文字%1はシフトJISにないため、放送用データに保存できません。\r\n"
                       "この文字を含まない文にしてください。")
                .arg(cp932::describeCharacter(*character));
        }
    }
    return std::nullopt;
}
