/*
 * Turns the stored settings into the packed bytes of the settings file and back. One traversal
 * drives both directions, handing the fields in file order to a reader that moves through the
 * input or to a writer that appends to its output; the field's type selects the integer or the
 * text form. The reader fills TextBytes and the writer consults it, so a text whose bytes cannot
 * be rebuilt from it survives a load and save. Reordering a visit changes the layout for both
 * sides at once.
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
    // OptionInfo visits whole records rather than fields, so this adapter goes one level down and
    // passes each record's own fields to the leaf.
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

class FieldReader {
  public:
    FieldReader(QByteArrayView bytes, std::map<QString, StoredTextBytes>& textBytes)
        : bytes_(bytes), textBytes_(textBytes) {}

    bool ended() const { return ended_; }

    template <std::integral T>
    void operator()(const char*, T& field) {
        // Once set, ended_ makes every later call return at once, even where a smaller field would
        // fit: with 3 bytes left, an int32_t ends the reading and an int16_t after it is not read
        // either.
        if (ended_ || bytes_.size() - pos_ < qsizetype(sizeof(T))) {
            ended_ = true;
            return;
        }
        field = qFromLittleEndian<T>(bytes_.data() + pos_);
        pos_ += sizeof(T);
    }

    void operator()(const char* name, QString& field) {
        // The count goes through the integer overload, so running out of bytes inside the count
        // sets ended_ as well.
        int16_t count = 0;
        (*this)("", count);
        if (ended_) {
            return;
        }
        // This has to come before sliced, which requires a range that lies inside the view.
        if (count < 0 || bytes_.size() - pos_ < count) {
            ended_ = true;
            return;
        }
        const QByteArrayView stored = bytes_.sliced(pos_, count);
        field = cp932::decode(stored);
        pos_ += count;
        // The field name alone is the key, so text fields need names that differ across all
        // records; otherwise one would replace or erase the kept bytes of another.
        const QString key = QString::fromLatin1(name);
        if (std::optional<QByteArray> again = cp932::encode(field); again && *again == stored) {
            textBytes_.erase(key);  // a file read before may have left other bytes here
        } else {
            textBytes_[key] = {field, stored.toByteArray()};
        }
    }

  private:
    QByteArrayView bytes_;
    std::map<QString, StoredTextBytes>& textBytes_;
    qsizetype pos_ = 0;
    bool ended_ = false;
};

class FieldWriter {
  public:
    explicit FieldWriter(const std::map<QString, StoredTextBytes>& textBytes)
        : textBytes_(textBytes) {}

    QByteArray& bytes() { return bytes_; }

    template <std::integral T>
    void operator()(const char*, const T& field) {
        // The byte order does not depend on the machine: the int16_t 40 is written as 28 00.
        char le[sizeof(T)];
        qToLittleEndian<T>(field, le);
        bytes_.append(le, sizeof(T));
    }

    void operator()(const char* name, const QString& field) {
        // The count was read as an Int16, so kept bytes always fit one.
        auto kept = textBytes_.find(QString::fromLatin1(name));
        // This comes before encoding because a text with U+FFFD from a bad byte would be refused
        // there. An edited text no longer matches and is encoded afresh.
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
        // The limit counts encoded bytes, not characters: 16384 two-byte characters make 32768
        // bytes, one too many.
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

// The base class is initialised first, so the message uses field before it is moved into field_.
UnencodableTextError::UnencodableTextError(QString field, char32_t character)
    : RuntimeError(err::InvalidCall,
                   QStringLiteral("%1 の文字%2は Shift-JIS にないため保存できません。")
                       .arg(field, cp932::describeCharacter(character))),
      field_(std::move(field)),
      character_(character) {}

SettingsReadStatus readSettings(QByteArrayView bytes, StoredSettings& settings) {
    FieldReader reader(bytes, settings.TextBytes);
    visitLeadingBlocks(settings, reader);
    reader("CellCount", settings.CellCount);
    // The array sets the number of rounds: a stored count of 10 still leads to 40 cells of 6 bytes
    // each being read.
    for (DegitCellInfo& cell : settings.DegitCells) {
        DegitCellInfo::visit(cell, reader);
    }
    return reader.ended() ? SettingsReadStatus::Short : SettingsReadStatus::Complete;
}

QByteArray encodeSettings(const StoredSettings& settings) {
    FieldWriter writer(settings.TextBytes);
    visitLeadingBlocks(settings, writer);
    writer("CellCount", int16_t{DegitCellCount});
    for (const DegitCellInfo& cell : settings.DegitCells) {
        DegitCellInfo::visit(cell, writer);
    }
    return std::move(writer.bytes());
}
