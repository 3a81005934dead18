#include "authoring/fare_csv.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include "authoring/chimei_bytes.h"
#include "authoring/fare_check.h"
#include "control/fare_table.h"
#include "platform/cp932.h"
#include "platform/runtime_error.h"
#include "platform/text_bytes.h"
#include "settings/file_io.h"

namespace {

using text_bytes::kUtf8ByteOrderMark;

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

FareCsvMessage at(int row, const QString& what) { return {row, what}; }

// One row as its bytes: the delimiters are all ASCII, and no byte of a multi-byte character
// is ASCII in UTF-8 or code page 932, so the bytes can be split before they are decoded.
struct CsvRow {
    int row = 0;
    bool empty = false;  // a line with nothing on it
    std::vector<QByteArray> fields;
};

class CsvSplitter {
  public:
    explicit CsvSplitter(QByteArrayView bytes) : bytes_(bytes) {}

    // The next row, false at the end of the bytes; a row that breaks the quoting rules, or
    // has too many fields, sets problem and ends the reading.
    bool next(CsvRow& out, std::optional<FareCsvMessage>& problem) {
        if (pos_ >= bytes_.size()) return false;
        out = CsvRow{++row_, false, {}};
        if (isLineEnd(bytes_[pos_])) {
            out.empty = true;
            skipLineEnd();
            return true;
        }
        while (true) {
            if (out.fields.size() == size_t(kFareCsvFields)) {
                problem = at(row_, QStringLiteral("項目が %1 を超えています（停留所名・整理券番号"
                                                  "・列 1～150 まで）")
                                       .arg(kFareCsvFields));
                return true;
            }
            QByteArray field;
            if (!readField(field, problem)) return true;
            out.fields.push_back(std::move(field));
            if (pos_ >= bytes_.size()) return true;
            if (bytes_[pos_] == ',') {
                ++pos_;
                continue;
            }
            skipLineEnd();
            return true;
        }
    }

  private:
    bool readField(QByteArray& field, std::optional<FareCsvMessage>& problem) {
        if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
            ++pos_;
            while (true) {
                if (pos_ >= bytes_.size()) {
                    problem = at(row_, QStringLiteral("引用符 \" で始まる項目が閉じていません"));
                    return false;
                }
                const qsizetype quote = bytes_.indexOf('"', pos_);
                if (quote < 0) {
                    pos_ = bytes_.size();
                    continue;
                }
                field.append(bytes_.sliced(pos_, quote - pos_));
                pos_ = quote + 1;
                if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
                    field.append('"');
                    ++pos_;
                    continue;
                }
                break;
            }
            if (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) {
                problem = at(row_, QStringLiteral("閉じた引用符 \" の後に , か改行ではない文字が"
                                                  "あります"));
                return false;
            }
            return true;
        }
        const qsizetype begin = pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) {
            if (bytes_[pos_] == '"') {
                problem = at(row_, QStringLiteral("引用符 \" で囲まれていない項目の中に \" があり"
                                                  "ます（\" は項目全体を \" で囲み、\"\" と書き"
                                                  "ます）"));
                return false;
            }
            ++pos_;
        }
        // The file outlives its rows, so a field without quotes is its bytes, not a copy.
        field = QByteArray::fromRawData(bytes_.data() + begin, pos_ - begin);
        return true;
    }

    void skipLineEnd() {
        if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    int row_ = 0;
};

// Reads the fields of the file as its encoding says. Only what a field needs is decoded, a
// character at a time or a piece at a time, so that no field costs more than its bytes.
class FieldDecoder {
  public:
    FieldDecoder(bool utf8, bool marked) : utf8_(utf8), marked_(marked) {}

    // Whether the fields are text in UTF-8: throughout, or as a mark says.
    bool utf8() const { return utf8_ || marked_; }

    // Whether the field's bytes stand for characters in the file's encoding; stops at the
    // first that does not and says why in problem.
    bool readable(int row, QByteArrayView field, std::optional<FareCsvMessage>& problem) const {
        if (utf8_) return true;
        if (marked_) {
            // A mark says UTF-8, so the file is damaged rather than in another encoding.
            if (text_bytes::isValidUtf8(field)) return true;
            problem = at(row, QStringLiteral("UTF-8 の印（BOM）があるのに、UTF-8 として"
                                             "正しくないバイトがあります"));
            return false;
        }
        if (const auto bad = chimei_bytes::firstUndecodable(field)) {
            problem = at(row, QStringLiteral("UTF-8 としても Shift-JIS としても読めない"
                                             "バイト（%1）があります")
                                  .arg(hexBytes(bad->bytes)));
            return false;
        }
        return true;
    }

    // The text of a readable field.
    QString text(QByteArrayView field) const {
        return utf8() ? QString::fromUtf8(field) : cp932::decode(field);
    }

    // The first 40 characters of a readable field, as a message quotes it: they lie within
    // its first 160 bytes in either encoding.
    QString quoted(QByteArrayView field) const {
        return text(field.first(std::min<qsizetype>(field.size(), 160))).left(40);
    }

    // Whether a character of a readable field passes the test, decoded a piece at a time.
    template <typename Test>
    bool anyCharacter(QByteArrayView field, Test test) const {
        if (!utf8()) {
            for (const chimei_bytes::Character& ch : chimei_bytes::characters(field)) {
                if (test(ch.text)) return true;
            }
            return false;
        }
        constexpr qsizetype kPiece = 4096;
        QStringDecoder decoder(QStringDecoder::Utf8);
        for (qsizetype from = 0; from < field.size(); from += kPiece) {
            const QString piece =
                decoder(field.sliced(from, std::min(kPiece, field.size() - from)));
            if (std::any_of(piece.begin(), piece.end(), test)) return true;
        }
        return false;
    }

  private:
    bool utf8_;
    bool marked_;
};

// "整理券番号の", "列 3 の": the field as a message names it.
QString fieldOf(int index) {
    if (index == 1) return QStringLiteral("整理券番号の");
    return QStringLiteral("列 %1 の").arg(index - 1);
}

// A decimal integer with an optional sign and blanks around it; empty is 0. Signs, digits and
// blanks are ASCII, and no byte of another character is ASCII in UTF-8 or code page 932 (a
// trail byte is 0x40 or more), so the number is read from the bytes.
std::optional<int16_t> readNumber(int row, int index, QByteArrayView field,
                                  const FieldDecoder& decoder,
                                  std::optional<FareCsvMessage>& problem) {
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && isBlank(field[begin])) ++begin;
    while (end > begin && isBlank(field[end - 1])) --end;
    if (begin == end) return int16_t{0};

    qsizetype i = begin;
    const bool negative = field[i] == '-';
    if (field[i] == '-' || field[i] == '+') ++i;
    bool digits = i < end;
    int64_t value = 0;
    for (; i < end && digits; ++i) {
        const char c = field[i];
        digits = c >= '0' && c <= '9';
        // Past 16 bits the exact value no longer matters, only that it is too large.
        value = std::min<int64_t>(value * 10 + (c - '0'), 1000000);
    }
    if (!digits) {
        problem = at(row, QStringLiteral("%1「%2」は整数ではありません")
                              .arg(fieldOf(index), decoder.quoted(field)));
        return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT16_MIN || value > INT16_MAX) {
        problem =
            at(row, QStringLiteral("%1 %2 は -32768～32767 の範囲にありません")
                        .arg(fieldOf(index), decoder.quoted(field.sliced(begin, end - begin))));
        return std::nullopt;
    }
    return static_cast<int16_t>(value);
}

// The name's bytes in code page 932. Its length is known before anything is decoded: a UTF-8
// name is at most three bytes a character to code page 932's one (half-width kana), so one of
// more than three times the limit cannot pass, and a shorter one is encoded, then measured.
std::optional<QByteArray> nameBytes(int row, QByteArrayView field, const FieldDecoder& decoder,
                                    std::optional<FareCsvMessage>& problem) {
    auto tooLong = [&](qsizetype bytes) {
        problem = at(row, QStringLiteral("停留所名が %1 バイトあります（%2 バイトまで）")
                              .arg(bytes)
                              .arg(kMaxFareNameBytes));
        return std::nullopt;
    };
    if (!decoder.utf8()) {
        // Shift-JIS names keep their bytes, so that a character with two codes keeps its own.
        if (field.size() > kMaxFareNameBytes) return tooLong(field.size());
        if (!decoder.readable(row, field, problem)) return std::nullopt;
        return field.toByteArray();
    }
    if (field.size() > 3 * kMaxFareNameBytes) {
        problem = at(row, QStringLiteral("停留所名が UTF-8 で %1 バイトあります（Shift-JIS にして"
                                         " %2 バイトまでなので、UTF-8 では多くても %3 バイト"
                                         "です）")
                              .arg(field.size())
                              .arg(kMaxFareNameBytes)
                              .arg(3 * kMaxFareNameBytes));
        return std::nullopt;
    }
    if (!decoder.readable(row, field, problem)) return std::nullopt;
    const QString text = decoder.text(field);
    const std::optional<char32_t> bad = cp932::firstUnencodableCodePoint(text);
    const std::optional<QByteArray> encoded = cp932::encode(text);
    const auto nothing = encoded ? chimei_bytes::firstUndecodable(*encoded) : std::nullopt;
    if (bad || nothing) {
        const char32_t shown = bad ? *bad : nothing->text.unicode();
        problem = at(row, QStringLiteral("停留所名の文字 %1 は Shift-JIS（コードページ 932）"
                                         "では書けません")
                              .arg(cp932::describeCharacter(shown)));
        return std::nullopt;
    }
    if (encoded->size() > kMaxFareNameBytes) return tooLong(encoded->size());
    return encoded;
}

std::optional<FareRecord> recordOf(const CsvRow& row, const FieldDecoder& decoder,
                                   std::optional<FareCsvMessage>& problem) {
    FareRecord record;
    for (size_t i = 0; i < row.fields.size(); ++i) {
        if (i == 0) {
            std::optional<QByteArray> name = nameBytes(row.row, row.fields[0], decoder, problem);
            if (!name) return std::nullopt;
            record.name = std::move(*name);
            continue;
        }
        if (!decoder.readable(row.row, row.fields[i], problem)) return std::nullopt;
        const std::optional<int16_t> number =
            readNumber(row.row, int(i), row.fields[i], decoder, problem);
        if (!number) return std::nullopt;
        if (i == 1) {
            record.SeiriNum = *number;
        } else {
            record.Cols[i - 2] = *number;
        }
    }
    return record;
}

// The first row is a header when its second field is there and holds no digit: a data row
// with a mistyped ticket number still has digits and is refused rather than passed over.
bool isHeader(const CsvRow& row, const FieldDecoder& decoder) {
    if (row.fields.size() < 2) return false;
    const QByteArray& second = row.fields[1];
    std::optional<FareCsvMessage> ignored;
    if (!decoder.readable(row.row, second, ignored)) return false;
    return decoder.anyCharacter(second, [](QChar c) { return !c.isSpace(); }) &&
           !decoder.anyCharacter(second, [](QChar c) { return c.isDigit(); });
}

bool needsQuotes(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c == u',' || c == u'"' || c == u'\r' || c == u'\n'; });
}

FareConverted refused(FareCsvMessage message) {
    FareConverted out;
    out.refusal = std::move(message);
    return out;
}

}  // namespace

FareCsvRead readFareCsv(QByteArrayView csv) {
    FareCsvRead read;
    auto refuse = [&](FareCsvMessage message) {
        read.records.clear();
        read.refusal = std::move(message);
        return read;
    };
    if (csv.size() > kMaxFareCsvBytes) {
        return refuse(
            at(0, QStringLiteral("ファイルが %1 バイトを超えています").arg(kMaxFareCsvBytes)));
    }
    const bool marked = csv.startsWith(kUtf8ByteOrderMark);
    if (marked) csv = csv.sliced(kUtf8ByteOrderMark.size());
    const FieldDecoder decoder(text_bytes::isValidUtf8(csv), marked);

    CsvSplitter splitter(csv);
    CsvRow row;
    std::optional<FareCsvMessage> problem;
    int firstEmptyRow = 0;  // of the empty lines since the last row with fields
    bool anyRow = false;
    while (splitter.next(row, problem)) {
        if (problem) return refuse(*problem);
        if (row.empty) {
            if (firstEmptyRow == 0) firstEmptyRow = row.row;
            continue;
        }
        if (firstEmptyRow != 0) {
            return refuse(at(firstEmptyRow, QStringLiteral("空の行があります（空の行は最後に"
                                                           "だけ置けます）")));
        }
        if (!anyRow) {
            anyRow = true;
            if (isHeader(row, decoder)) {
                // Nothing of a header is kept, but bytes that are no text there are a fault of
                // the file all the same.
                for (const QByteArray& field : row.fields) {
                    if (!decoder.readable(row.row, field, problem)) return refuse(*problem);
                }
                continue;
            }
        }
        if (read.records.size() == size_t(FareTable::RowCount)) {
            return refuse(at(row.row, QStringLiteral("停留所は %1 件までです（この行が %2 件目"
                                                     "です）")
                                          .arg(FareTable::RowCount)
                                          .arg(FareTable::RowCount + 1)));
        }
        std::optional<FareRecord> record = recordOf(row, decoder, problem);
        if (!record) return refuse(*problem);
        read.records.push_back(std::move(*record));
    }
    if (!anyRow) return refuse(at(0, QStringLiteral("行がひとつもありません")));
    if (read.records.empty()) {
        read.warnings.push_back(at(0, QStringLiteral("見出しの行のほかに停留所の行がありません。"
                                                     "件数 0（データなし）のファイルになります")));
    }
    return read;
}

QByteArray fareCsvBytes(const std::vector<FareRecord>& records) {
    QByteArray out = kUtf8ByteOrderMark.toByteArray();
    QStringList header = {QStringLiteral("停留所名"), QStringLiteral("整理券番号")};
    for (int k = 1; k <= FareRow::ColCount; ++k) header.append(QString::number(k));
    out.append(header.join(u',').toUtf8());
    out.append("\r\n");
    for (const FareRecord& record : records) {
        const QString name = cp932::decode(record.name);
        if (needsQuotes(name)) {
            out.append('"');
            out.append(QString(name).replace(u'"', QStringLiteral("\"\"")).toUtf8());
            out.append('"');
        } else {
            out.append(name.toUtf8());
        }
        out.append(',');
        out.append(QByteArray::number(record.SeiriNum));
        for (int16_t value : record.Cols) {
            out.append(',');
            out.append(QByteArray::number(value));
        }
        out.append("\r\n");
    }
    return out;
}

FareConverted fareFromCsv(QByteArrayView csv) {
    FareCsvRead read = readFareCsv(csv);
    FareConverted out;
    out.refusal = std::move(read.refusal);
    out.warnings = std::move(read.warnings);
    if (!out.refusal) out.bytes = fareFileBytes(read.records);
    return out;
}

FareConverted csvFromFare(QByteArrayView fare) {
    // The same walk as the check, so that both name a fault alike; of its findings only those
    // that stop a lossless conversion count here.
    const FareCheck check = checkFareBytes(fare);
    static const std::set<QString> refusedKinds = {fare_kind::kTruncated, fare_kind::kNegativeCount,
                                                   fare_kind::kTooManyRecords,
                                                   fare_kind::kInvalidName};
    for (const FareFinding& problem : check.problems) {
        if (refusedKinds.contains(problem.kind)) return refused(at(problem.row, problem.what));
    }
    FareConverted out;
    for (const FareFinding& note : check.notes) {
        if (note.kind == fare_kind::kRecodedName || note.kind == fare_kind::kTrailingBytes) {
            out.warnings.push_back(at(note.row, note.what));
        }
    }
    out.bytes = fareCsvBytes(scanFareBytes(fare).records);
    return out;
}

namespace {

FareFileConversion convertFile(const QString& from, qsizetype maxBytes, const QString& to,
                               FareConverted (*convert)(QByteArrayView)) {
    FareFileConversion result;
    auto tooLarge = [&] {
        result.outcome = FareFileConversion::Refused;
        result.refusal = at(0, QStringLiteral("ファイルが %1 バイトを超えています").arg(maxBytes));
        return result;
    };
    // A file past the limit is refused on its size, unread.
    if (const QFileInfo info(from); info.isFile() && info.size() > maxBytes) return tooLarge();
    QByteArray input;
    try {
        input = readFileBytes(from, maxBytes + 1);
    } catch (const RuntimeError& error) {
        result.outcome = FareFileConversion::Unreadable;
        result.error = error.description();
        return result;
    }
    // One that grew since: the read stops a byte past the limit.
    if (input.size() > maxBytes) return tooLarge();
    FareConverted converted = convert(input);
    result.warnings = std::move(converted.warnings);
    if (converted.refusal) {
        result.outcome = FareFileConversion::Refused;
        result.refusal = std::move(converted.refusal);
        return result;
    }
    try {
        replaceFileAtomically(to, converted.bytes);
    } catch (const RuntimeError& error) {
        result.outcome = FareFileConversion::Unwritable;
        result.error = error.description();
    }
    return result;
}

}  // namespace

FareFileConversion convertCsvFileToFare(const QString& csvPath, const QString& farePath) {
    return convertFile(csvPath, kMaxFareCsvBytes, farePath, fareFromCsv);
}

FareFileConversion convertFareFileToCsv(const QString& farePath, const QString& csvPath) {
    return convertFile(farePath, kMaxFareFileBytes, csvPath, csvFromFare);
}
