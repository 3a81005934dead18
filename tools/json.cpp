#include "tools/json.h"

#include <cstdio>

namespace {

void writeString(QByteArray& out, const QString& text) {
    out.append('"');
    for (QChar ch : text) {
        char16_t c = ch.unicode();
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (c < 0x20) {
                    out.append(QStringLiteral("\\u%1").arg(int(c), 4, 16, QChar('0')).toLatin1());
                } else {
                    out.append(QString(ch).toUtf8());
                }
        }
    }
    out.append('"');
}

}  // namespace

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
