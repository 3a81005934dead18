/*
 * Splits a byte buffer into comma-separated fields with one forward cursor, and counts the lines
 * and records of such a buffer. The public field readers all go through rawField, which moves pos_
 * past one field and sets afterComma_ when a comma ended it. atEnd clears that flag, so asking it
 * in the middle of a record loses a pending empty field. countLines and lineOf both rely on
 * endsLine, so their numbering agrees.
 */
#include "sound/list_input.h"

#include <algorithm>

#include "platform/runtime_error.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Every CR LF, CR or LF ends a line; a CR LF ends it at its LF.
bool endsLine(const QByteArray& bytes, qsizetype i) {
    return bytes[i] == '\n' ||
           (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
}

QByteArrayView trimmedBlanks(QByteArrayView field) {
    while (!field.isEmpty() && isBlank(field.front())) field = field.sliced(1);
    while (!field.isEmpty() && isBlank(field.back())) field.chop(1);
    return field;
}

}  // namespace

void ListInput::skipToField() {
    while (pos_ < bytes_.size() && (isBlank(bytes_[pos_]) || isLineEnd(bytes_[pos_]))) ++pos_;
}

bool ListInput::atEnd() {
    afterComma_ = false;
    skipToField();
    return pos_ >= bytes_.size();
}

// A view into the data, so that a field is copied only when it is kept as text.
QByteArrayView ListInput::rawField() {
    const qsizetype size = bytes_.size();
    if (afterComma_) {
        afterComma_ = false;
        while (pos_ < size && isBlank(bytes_[pos_])) ++pos_;
        // The line end itself stays unread; the next call skips it. In "a,\r\n5" the second field
        // is empty and the third is 5.
        if (pos_ >= size || isLineEnd(bytes_[pos_])) {
            return {};
        }
    }
    if (atEnd()) {
        throw RuntimeError(err::InputPastEnd);
    }
    const QByteArrayView all(bytes_);
    QByteArrayView field;
    if (bytes_[pos_] == '"') {
        const qsizetype begin = ++pos_;
        while (pos_ < size && bytes_[pos_] != '"' && !isLineEnd(bytes_[pos_])) ++pos_;
        field = all.sliced(begin, pos_ - begin);
        while (pos_ < size && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
    } else {
        const qsizetype begin = pos_;
        while (pos_ < size && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
        field = trimmedBlanks(all.sliced(begin, pos_ - begin));
    }
    if (pos_ < size && bytes_[pos_] == ',') {
        ++pos_;
        afterComma_ = true;
    }
    return field;
}

QByteArray ListInput::textField() { return rawField().toByteArray(); }

void ListInput::skipField() { rawField(); }

int16_t ListInput::int16Field() {
    const QByteArrayView field = trimmedBlanks(rawField());
    if (field.isEmpty()) {
        return 0;
    }
    qsizetype i = 0;
    const bool negative = field[0] == '-';
    if (field[0] == '-' || field[0] == '+') ++i;
    if (i == field.size()) {
        throw RuntimeError(err::TypeMismatch);
    }
    // Wider than the result so that the range is checked after the sign is applied: "-32768" is
    // first built up as 32768, which an int16_t cannot hold.
    int64_t value = 0;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c < '0' || c > '9') {
            throw RuntimeError(err::TypeMismatch);
        }
        // Saturate: any value this large is an overflow, however many digits follow.
        value = std::min<int64_t>(value * 10 + (c - '0'), int64_t{1} << 20);
    }
    if (negative) value = -value;
    if (value < INT16_MIN || value > INT16_MAX) {
        throw RuntimeError(err::Overflow);
    }
    return static_cast<int16_t>(value);
}

qint64 countLines(const QByteArray& bytes) {
    qint64 lines = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (endsLine(bytes, i)) ++lines;
    }
    // "a\nb" has one line end but two lines, while "a\n" has one of each.
    if (size > 0 && !isLineEnd(bytes[size - 1])) ++lines;
    return lines;
}

qint64 lineOf(const QByteArray& bytes, qsizetype pos) {
    qint64 line = 1;
    const qsizetype end = std::min(pos, bytes.size());
    for (qsizetype i = 0; i < end; ++i) {
        if (endsLine(bytes, i)) ++line;
    }
    return line;
}

qint64 countRecords(const QByteArray& bytes) {
    ListInput in(bytes);
    qint64 records = 0;
    try {
        while (!in.atEnd()) {
            // Counted before its fields are passed over, so the record stands when a later
            // skipField throws: "1,2" throws at the third field and still gives 1.
            ++records;
            in.skipField();
            in.skipField();
            in.skipField();
        }
    } catch (const RuntimeError&) {
        // The record cut short is counted: a reader keeps the fields it got.
    }
    return records;
}
