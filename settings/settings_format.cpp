/*
 * Turns the settings records into the file's bytes and back. One walk, visitLeadingBlocks, hands
 * the fields in file order to a leaf, either a FieldReader or a FieldWriter, so both directions
 * share the same order and widths. readSettings and settingsFault run the same reading pass, the
 * first into the caller's settings, the second into a scratch copy for its fault alone. Texts that
 * encoding would not give back byte for byte travel in TextBytes, which the reader fills and the
 * writer consults.
 */
#include "settings/settings_format.h"

#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>

#include <QtEndian>

#include "platform/cp932.h"

namespace {

// Walks blocks 1 to 9 field by field in file order; the cell count and the cells follow
// separately because the count is not a field of any record.
template <class Settings, class Leaf>
void visitLeadingBlocks(Settings& settings, Leaf& leaf) {
    // OptionInfo hands over whole groups, not fields, so this opens each one with its own visit.
    // The record is const when writing, hence the stripped type.
    auto group = [&leaf](const char*, auto& record) {
        std::remove_cvref_t<decltype(record)>::visit(record, leaf);
    };
    OptionInfo::visit(settings.OptionInfo, group);
    CtrlDataInfo::visit(settings.CtrlDataInfo, leaf);
    FormInfo::visit(settings.FormInfo, leaf);
    for (auto& colour : settings.CustColors) {
        leaf("CustColors", colour);
    }
}

// Colours are 0x00BBGGRR, or a system colour: the top bit and the colour's index.
constexpr bool isColourValue(Colour32 value) {
    // 0x8000000F passes by the second test; 0x01000000 fails both.
    return value <= 0xFFFFFF || (value & 0xFFFFFF00) == 0x80000000;
}

// Once ended_ is set, each later call returns before touching its field; that is how the fields
// after a short file's end keep their defaults.
class FieldReader {
  public:
    FieldReader(QByteArrayView bytes, std::map<QString, StoredTextBytes>& textBytes)
        : bytes_(bytes), textBytes_(textBytes) {}

    bool ended() const { return ended_; }
    qsizetype position() const { return pos_; }
    // The first thing read that the writer never writes, which tells a file of another kind.
    const std::optional<QString>& fault() const { return fault_; }

    template <std::integral T>
    void operator()(const char* name, T& field) {
        // With one byte left, an Int16 ends the reading and that byte stays unconsumed, so
        // position() can be below the size although the file has ended.
        if (ended_ || bytes_.size() - pos_ < qsizetype(sizeof(T))) {
            ended_ = true;
            return;
        }
        field = qFromLittleEndian<T>(bytes_.data() + pos_);
        if constexpr (std::same_as<T, Colour32>) {
            // The value is stored all the same and reading goes on: a bad colour has the right
            // width, so the fields after it still line up. Only settingsFault looks at the fault.
            if (!isColourValue(field)) {
                noteFault(pos_, QStringLiteral("%1 の値 0x%2 は色ではありません")
                                    .arg(QString::fromLatin1(name),
                                         QString::number(field, 16).toUpper().rightJustified(
                                             8, QLatin1Char('0'))));
            }
        }
        pos_ += sizeof(T);
    }

    void operator()(const char* name, QString& field) {
        int16_t count = 0;
        (*this)("", count);
        if (ended_) {
            return;
        }
        // A count of 300 with 120 bytes left is a fault, placed at the count itself, two bytes
        // back. A count of 0 is a valid empty text, even at the very end.
        if (count < 0 || bytes_.size() - pos_ < count) {
            // A file cut short ends between fields or inside a number; a count that points
            // past the end is no text's.
            noteFault(pos_ - qsizetype(sizeof(count)),
                      count < 0 ? QStringLiteral("%1 の文字列の長さが負の値 %2 です")
                                      .arg(QString::fromLatin1(name))
                                      .arg(count)
                                : QStringLiteral("%1 の文字列の長さ %2 バイトがファイルの終わりを"
                                                 "越えています")
                                      .arg(QString::fromLatin1(name))
                                      .arg(count));
            ended_ = true;
            return;
        }
        const QByteArrayView stored = bytes_.sliced(pos_, count);
        field = cp932::decode(stored);
        pos_ += count;
        const QString key = QString::fromLatin1(name);
        // Encoding the text again shows whether the writer could reproduce the file's bytes; only
        // when it could not are they kept. The field name alone serves as key because no two text
        // fields share one.
        if (std::optional<QByteArray> again = cp932::encode(field); again && *again == stored) {
            textBytes_.erase(key);  // a file read before may have left other bytes here
        } else {
            textBytes_[key] = {field, stored.toByteArray()};
        }
    }

  private:
    void noteFault(qsizetype at, const QString& what) {
        // Only the first fault is kept, since later ones may merely follow from it.
        if (!fault_) {
            fault_ = QStringLiteral("%1（位置 %2）").arg(what).arg(at);
        }
    }

    QByteArrayView bytes_;
    std::map<QString, StoredTextBytes>& textBytes_;
    // Moves only past bytes known to be there, so it never exceeds the size and the subtractions
    // above never go negative.
    qsizetype pos_ = 0;
    bool ended_ = false;
    std::optional<QString> fault_;
};

// Reads blocks 1 to 11 in file order.
void readAllBlocks(StoredSettings& settings, FieldReader& reader) {
    visitLeadingBlocks(settings, reader);
    reader("CellCount", settings.CellCount);
    for (DegitCellInfo& cell : settings.DegitCells) {
        DegitCellInfo::visit(cell, reader);
    }
}

class FieldWriter {
  public:
    explicit FieldWriter(const std::map<QString, StoredTextBytes>& textBytes)
        : textBytes_(textBytes) {}

    QByteArray& bytes() { return bytes_; }

    template <std::integral T>
    void operator()(const char*, const T& field) {
        char le[sizeof(T)];
        qToLittleEndian<T>(field, le);
        bytes_.append(le, sizeof(T));
    }

    void operator()(const char* name, const QString& field) {
        // The count was read as an Int16, so kept bytes always fit one.
        auto kept = textBytes_.find(QString::fromLatin1(name));
        // A text changed since the reading no longer equals the kept one, so its old bytes are
        // passed over and it is encoded afresh.
        if (kept != textBytes_.end() && kept->second.text == field) {
            (*this)("", static_cast<int16_t>(kept->second.bytes.size()));
            bytes_.append(kept->second.bytes);
            return;
        }
        std::optional<QByteArray> encoded = cp932::encode(field);
        if (!encoded) {
            throw UnencodableTextError(QString::fromLatin1(name),
                                       cp932::firstUnencodableCodePoint(field).value_or(U'\uFFFD'));
        }
        // Checked before the narrowing below: 32768 would turn into -32768, a count the reader
        // refuses.
        if (encoded->size() > std::numeric_limits<int16_t>::max()) {
            throw RuntimeError(err::Overflow,
                               QStringLiteral("%1 が長すぎて保存できません（%2 バイト、最大 "
                                              "32767 バイト）。")
                                   .arg(QString::fromLatin1(name))
                                   .arg(encoded->size()));
        }
        (*this)("", static_cast<int16_t>(encoded->size()));
        bytes_.append(*encoded);
    }

  private:
    const std::map<QString, StoredTextBytes>& textBytes_;
    QByteArray bytes_;
};

}  // namespace

// The base is initialised first, so the message is built from the field name before the name is
// moved into field_.
UnencodableTextError::UnencodableTextError(QString field, char32_t character)
    : RuntimeError(err::InvalidCall,
                   QStringLiteral("%1 の文字%2は Shift-JIS にないため保存できません。")
                       .arg(field, cp932::describeCharacter(character))),
      field_(std::move(field)),
      character_(character) {}

SettingsReadStatus readSettings(QByteArrayView bytes, StoredSettings& settings) {
    FieldReader reader(bytes, settings.TextBytes);
    readAllBlocks(settings, reader);
    // Bytes left over after the last cell still give Complete; settingsFault is what reports them.
    return reader.ended() ? SettingsReadStatus::Short : SettingsReadStatus::Complete;
}

std::optional<QString> settingsFault(QByteArrayView bytes) {
    StoredSettings scratch;
    FieldReader reader(bytes, scratch.TextBytes);
    readAllBlocks(scratch, reader);
    if (reader.fault()) {
        return reader.fault();
    }
    // With every text empty the walk stops at 478, so a file of 479 bytes is refused here. An
    // ended reader is excluded because its leftover bytes are just part of a cut number.
    if (!reader.ended() && reader.position() < bytes.size()) {
        return QStringLiteral("設定は位置 %1 で終わりますが、ファイルはその後ろにも続いています")
            .arg(reader.position());
    }
    return std::nullopt;
}

QByteArray encodeSettings(const StoredSettings& settings) {
    FieldWriter writer(settings.TextBytes);
    visitLeadingBlocks(settings, writer);
    // The type sets the stored width: DegitCellCount is an int and would take four bytes if passed
    // as it is.
    writer("CellCount", int16_t{DegitCellCount});
    for (const DegitCellInfo& cell : settings.DegitCells) {
        DegitCellInfo::visit(cell, writer);
    }
    return std::move(writer.bytes());
}
