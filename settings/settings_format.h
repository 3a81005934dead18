#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/runtime_error.h"
#include "settings/settings_records.h"

// The byte layout of the settings file: the records one after the other, packed and
// little-endian, each text as an Int16 byte count and its code page 932 bytes, then the cell
// count and 40 cell entries. There is no header or version, so nothing tells a short file
// from a complete one but its length.

// The size of a file whose every text is empty.
constexpr qsizetype EmptySettingsFileSize = 478;

// No file the writer produces is longer: 444 fixed bytes and 17 texts of at most 32767 bytes.
constexpr qsizetype MaxSettingsFileSize = 444 + 17 * (2 + 32767);

enum class SettingsReadStatus {
    Complete,
    Short,  // the file ended before the last cell; the fields after the end were not touched
};

// Reads the file's bytes into `settings`. Fields the bytes do not reach keep the values
// `settings` held, so the caller passes the defaults in. A text whose count is negative or
// runs past the end counts as the end of the file. Nothing is read past the end. A text whose
// bytes its decoded text does not give back keeps them in `settings.TextBytes`.
SettingsReadStatus readSettings(QByteArrayView bytes, StoredSettings& settings);

// Why the bytes cannot be a settings file, or nothing when they can be one. The layout has no
// header, so a file of another kind is known by what the writer never writes: a text count
// below 0 or past the end of the file, a colour that is neither 0x00BBGGRR nor a system colour
// (0x800000nn), or bytes after the last cell. A file that ends between fields or inside a
// number is only short (a version with fewer fields wrote it) and has no fault. Values that
// only their controls refuse are left to the controls, which report them as they are applied.
std::optional<QString> settingsFault(QByteArrayView bytes);

// A text that code page 932 cannot hold; saving it would lose the character.
class UnencodableTextError : public RuntimeError {
  public:
    UnencodableTextError(QString field, char32_t character);

    const QString& field() const { return field_; }
    char32_t character() const { return character_; }

  private:
    QString field_;
    char32_t character_;
};

// The bytes of the file. The cell count is always written as 40. A text still equal to the one
// its kept bytes decoded to is written as those bytes. Throws UnencodableTextError
// for a text with a character code page 932 lacks, and RuntimeError (overflow) for a text
// longer than an Int16 byte count can hold.
QByteArray encodeSettings(const StoredSettings& settings);
