#pragma once

#include <cstdint>
#include <span>

#include <QString>
#include <QStringView>

class QWidget;

// The resource library's pickers, each modal over the owner. They are Qt's own dialogs rather
// than the desktop's, so that they look and answer the same everywhere, offscreen included.

// Asks for an existing file. The filter holds (description, pattern) items, each ended by a
// NUL and the list by one more, e.g. u"Waveサウンド(*.wav)\0*.wav\0\0". The picker opens in
// the initial folder, or with the initial file selected, or, for a file no longer there, in
// the folder it was in, whichever exists; a relative path names no folder. The flags are taken for
// the callers' sake and change nothing. Returns the full path of the file, or the empty text when
// cancelled.
QString Rz3FileDlg(QWidget* owner, int32_t flags, QStringView filter, QStringView initial,
                   QStringView title);

// Asks for an existing folder under the prompt, opening in the initial folder when it exists
// and the path is absolute.
// Returns its path, or the empty text when cancelled.
QString Rz3FolderDlg(QWidget* owner, QStringView prompt, QStringView initial = {});

// Asks for a colour, starting from the given one; colours are 0x00BBGGRR values. Qt's dialog
// shows 16 custom colours: entries 0 to 15 of the table, read back when confirmed; entry 16
// is kept for the callers and never touched. Returns non-zero with the chosen colour when
// confirmed, 0 with the colour and the table as they came when cancelled.
int32_t Rz3ChooseColor(QWidget* owner, uint32_t& colour, std::span<uint32_t, 17> custColors);
