#include "authoring/fare_csv.h"

#include <algorithm>
#include <cstdint>
#include <set>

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
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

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
        field = bytes_.sliced(begin, pos_ - begin).toByteArray();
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

// Decodes the fields of the file as its encoding says.
class FieldDecoder {
  public:
    FieldDecoder(bool utf8, bool marked) : utf8_(utf8), marked_(marked) {}

    bool utf8() const { return utf8_; }

    std::optional<QString> decode(int row, const QByteArray& field,
                                  std::optional<FareCsvMessage>& problem) const {
        if (utf8_) return QString::fromUtf8(field);
        if (marked_) {
            // A mark says UTF-8, so the file is damaged rather than in another encoding.
            if (!text_bytes::isValidUtf8(field)) {
                problem = at(row, QStringLiteral("UTF-8 の印（BOM）があるのに、UTF-8 として"
                                                 "正しくないバイトがあります"));
                return std::nullopt;
            }
            return QString::fromUtf8(field);
        }
        for (const chimei_bytes::Character& ch : chimei_bytes::characters(field)) {
            if (!ch.decodable) {
                problem = at(row, QStringLiteral("UTF-8 としても Shift-JIS としても読めない"
                                                 "バイト（%1）があります")
                                      .arg(hexBytes(ch.bytes)));
                return std::nullopt;
            }
        }
        return cp932::decode(field);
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

// A decimal integer with an optional sign and blanks around it; empty is 0.
std::optional<int16_t> readNumber(int row, int index, const QString& text,
                                  std::optional<FareCsvMessage>& problem) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    if (begin == end) return int16_t{0};

    qsizetype i = begin;
    const bool negative = text[i] == u'-';
    if (text[i] == u'-' || text[i] == u'+') ++i;
    bool digits = i < end;
    int64_t value = 0;
    for (; i < end && digits; ++i) {
        const char16_t c = text[i].unicode();
        digits = c >= u'0' && c <= u'9';
        // Past 16 bits the exact value no longer matters, only that it is too large.
        value = std::min<int64_t>(value * 10 + (c - u'0'), 1000000);
    }
    if (!digits) {
        problem = at(
            row, QStringLiteral("%1「%2」は整数ではありません").arg(fieldOf(index), text.left(40)));
        return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT16_MIN || value > INT16_MAX) {
        problem = at(row, QStringLiteral("%1 %2 は -32768～32767 の範囲にありません")
                              .arg(fieldOf(index), text.sliced(begin, end - begin).left(40)));
        return std::nullopt;
    }
    return static_cast<int16_t>(value);
}

std::optional<QByteArray> nameBytes(int row, const QByteArray& field, const QString& text,
                                    const FieldDecoder& decoder,
                                    std::optional<FareCsvMessage>& problem) {
    // Shift-JIS names keep their bytes, so that a character with two codes keeps its own.
    QByteArray bytes = field;
    if (decoder.utf8()) {
        const std::optional<char32_t> bad = cp932::firstUnencodableCodePoint(text);
        std::optional<QByteArray> encoded = cp932::encode(text);
        const auto characters =
            encoded ? chimei_bytes::characters(*encoded) : std::vector<chimei_bytes::Character>{};
        const auto nothing = std::find_if(characters.begin(), characters.end(),
                                          [](const auto& ch) { return !ch.decodable; });
        if (bad || nothing != characters.end()) {
            const char32_t shown = bad ? *bad : nothing->text[0].unicode();
            problem = at(row, QStringLiteral("停留所名の文字 %1 は Shift-JIS（コードページ 932）"
                                             "では書けません")
                                  .arg(cp932::describeCharacter(shown)));
            return std::nullopt;
        }
        bytes = *encoded;
    }
    if (bytes.size() > kMaxFareNameBytes) {
        problem = at(row, QStringLiteral("停留所名が %1 バイトあります（%2 バイトまで）")
                              .arg(bytes.size())
                              .arg(kMaxFareNameBytes));
        return std::nullopt;
    }
    return bytes;
}

std::optional<FareRecord> recordOf(const CsvRow& row, const FieldDecoder& decoder,
                                   std::optional<FareCsvMessage>& problem) {
    FareRecord record;
    for (size_t i = 0; i < row.fields.size(); ++i) {
        const std::optional<QString> text = decoder.decode(row.row, row.fields[i], problem);
        if (!text) return std::nullopt;
        if (i == 0) {
            std::optional<QByteArray> name =
                nameBytes(row.row, row.fields[0], *text, decoder, problem);
            if (!name) return std::nullopt;
            record.name = std::move(*name);
            continue;
        }
        const std::optional<int16_t> number = readNumber(row.row, int(i), *text, problem);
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
    std::optional<FareCsvMessage> ignored;
    const std::optional<QString> second = decoder.decode(row.row, row.fields[1], ignored);
    if (!second || second->trimmed().isEmpty()) return false;
    return std::none_of(second->begin(), second->end(), [](QChar c) { return c.isDigit(); });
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
            if (isHeader(row, decoder)) continue;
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
    QByteArray input;
    try {
        input = readFileBytes(from, maxBytes + 1);
    } catch (const RuntimeError& error) {
        result.outcome = FareFileConversion::Unreadable;
        result.error = error.description();
        return result;
    }
    if (input.size() > maxBytes) {
        result.outcome = FareFileConversion::Refused;
        result.refusal = at(0, QStringLiteral("ファイルが %1 バイトを超えています").arg(maxBytes));
        return result;
    }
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
