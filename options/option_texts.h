#pragma once

#include <optional>

#include <QString>
#include <QStringList>
#include <QStringView>

// The options dialog's fixed texts that are more than a caption: the numbering styles, the
// pickers' filters, the names the dialog gives its boxes in messages.

// Combo2's twelve numbering styles of the ticket-number labels, index = style.
QStringList seiriNumStyleItems();

// The pickers' filters: description and pattern pairs, each item and the whole ended by NUL.
inline const QString kSoundFilter = QStringLiteral(
    u"Waveサウンド(*.wav)\0*.wav\0MP3サウンド(*.mp3)\0*.mp3\0MIDIシーケンス(*.mid)\0*.mid\0\0");
inline const QString kPictureFilter = QStringLiteral(
    u"ビットマップ(*.bmp)\0*.bmp\0GIF画像(*.gif)\0*.gif\0JPEG画像(*.jpg)\0*.jpg\0\0");

// What a message calls the sound box txtSelectSound(index).
QString soundBoxName(int index);

// The first character of the text that the settings file cannot store, if any.
std::optional<char32_t> firstUnstorableCharacter(QStringView text);
// The message refusing such a text in the named box.
QString unstorableTextMessage(const QString& field, char32_t character);

// The message naming a folder that no file manager could be started to show.
QString folderNotOpenedMessage(const QString& folder);
