#pragma once

#include <cstdint>

#include <QByteArray>
#include <QByteArrayView>

// Reads comma-separated fields the way list input does, from the bytes of a code page 932
// text. Commas, quotes, blanks and line ends are all below 0x40, so they never occur inside a
// double-byte character and the bytes can be split before decoding.
//
// Rules:
//  - Blanks (space, tab) and line ends before a field are skipped, so a record that stops
//    short takes its next fields from the following lines and blank lines are passed over.
//  - A field ends at a comma, which is consumed, or at a line end. A comma always has a field
//    after it: when only blanks follow it up to the line end (or the end of the data), that
//    field is empty, so "text,1," holds three fields and its SndFlag is 0.
//  - A field that starts with a double quote runs to the next quote (or the line end when
//    none follows) and may hold commas; anything after the closing quote up to the field's
//    end is dropped. An unquoted field loses its trailing blanks and keeps any quotes in it.
//  - A number field is a decimal integer with an optional sign, or empty for 0. Anything else
//    raises a type mismatch; a number outside 16 bits an overflow.
//  - Asking for a field at the end of the data raises "input past end".
class ListInput {
  public:
    explicit ListInput(const QByteArray& bytes) : bytes_(bytes) {}

    // True when only blanks and line ends are left. Asked between records, so a comma that
    // ends the line of a record's last field starts no empty field: "text,1,2," is one record.
    bool atEnd();

    QByteArray textField();
    int16_t int16Field();
    // Passes over a field of either kind without reading it.
    void skipField();
    // The byte the next field starts at, once atEnd has passed over what stands before it.
    qsizetype position() const { return pos_; }

  private:
    void skipToField();
    QByteArrayView rawField();

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
    bool afterComma_ = false;  // the last field ended at a comma
};

// The number of lines as reading line by line counts them: every CR LF, CR or LF ends one,
// and text after the last line end is one more.
qint64 countLines(const QByteArray& bytes);

// The line, 1 on, that the byte at pos stands on, the lines ended as countLines ends them.
qint64 lineOf(const QByteArray& bytes, qsizetype pos);

// The number of three-field records in the data, a record cut short by the end of the data
// included, with their fields passed over unread: the room a reader of records makes first, so
// that its list never has to grow (and be copied) while the records come in.
qint64 countRecords(const QByteArray& bytes);
