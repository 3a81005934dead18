/*
 * Turns a Json tree into compact UTF-8 text by walking it recursively and appending to one shared
 * byte array. serialize starts the walk with an empty buffer; printJsonLine adds the line end and
 * flushes, so a reader on a pipe gets the line at once. Arrays and objects sit behind shared
 * pointers, so a copy of such a value refers to the same contents.
 */
#include "tools/json.h"

#include <cstdio>

namespace {

// Runs of characters that need no escape go to UTF-8 in one piece, which also keeps a
// character outside the basic plane (a surrogate pair) whole.
void writeString(QByteArray& out, const QString& text) {
    out.append('"');
    // Start of the run not yet written. For a, line feed, b the loop stops at index 1, writes a
    // and the escape, and sets this to 2; the flush after the loop writes b.
    qsizetype plainFrom = 0;
    auto flushPlain = [&](qsizetype end) {
        if (end > plainFrom)
            out.append(QStringView(text).sliced(plainFrom, end - plainFrom).toUtf8());
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        QByteArray escape;
        switch (c) {
            case '"':
                escape = "\\\"";
                break;
            case '\\':
                escape = "\\\\";
                break;
            case '\n':
                escape = "\\n";
                break;
            case '\r':
                escape = "\\r";
                break;
            case '\t':
                escape = "\\t";
                break;
            default:
                // Leaves the run open; only characters that were given an escape go on to the
                // flush below the switch.
                if (c >= 0x20) continue;
                // Four hex digits, padded with zeros: character 31 gives 001f.
                escape = QStringLiteral("\\u%1").arg(int(c), 4, 16, QChar('0')).toLatin1();
        }
        flushPlain(i);
        out.append(escape);
        plainFrom = i + 1;
    }
    flushPlain(text.size());
    out.append('"');
}

}  // namespace

// Works on an object value only: std::get throws on another kind. Keys are not compared, so one
// added twice is written twice.
void Json::add(QString key, Json value) {
    std::get<std::shared_ptr<Object>>(value_)->emplace_back(std::move(key), std::move(value));
}

QByteArray Json::serialize() const {
    QByteArray out;
    write(out);
    return out;
}

void Json::write(QByteArray& out) const {
    if (std::holds_alternative<std::nullptr_t>(value_)) {
        out.append("null");
    } else if (auto* b = std::get_if<bool>(&value_)) {
        out.append(*b ? "true" : "false");
    } else if (auto* i = std::get_if<int64_t>(&value_)) {
        out.append(QByteArray::number(static_cast<qlonglong>(*i)));
    } else if (auto* d = std::get_if<double>(&value_)) {
        // With 17 significant digits a double reads back as the same value; 0.1 is written as
        // 0.10000000000000001.
        out.append(QByteArray::number(*d, 'g', 17));
    } else if (auto* s = std::get_if<QString>(&value_)) {
        writeString(out, *s);
    } else if (auto* a = std::get_if<std::shared_ptr<Array>>(&value_)) {
        out.append('[');
        bool first = true;
        for (const Json& item : **a) {
            if (!first) out.append(',');
            first = false;
            item.write(out);
        }
        out.append(']');
    } else if (auto* o = std::get_if<std::shared_ptr<Object>>(&value_)) {
        out.append('{');
        bool first = true;
        for (const auto& [key, item] : **o) {
            if (!first) out.append(',');
            first = false;
            writeString(out, key);
            out.append(':');
            item.write(out);
        }
        out.append('}');
    }
}

void printJsonLine(const Json& value) {
    QByteArray line = value.serialize();
    line.append('\n');
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

Json Json::strings(const QStringList& texts) {
    Array items;
    for (const QString& text : texts) items.emplace_back(text);
    return Json(std::move(items));
}
