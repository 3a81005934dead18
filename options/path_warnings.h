#pragma once

#include <QString>

// What the options dialog shows under a path box whose folder or file the program could not
// use, as the reason in a few words; the empty text when it can, and for an empty path, which
// chooses nothing. The checks read the file system as it is now: a file may come or go later.

// A data folder: it must be there and be a folder.
QString folderWarning(const QString& path);

// A sound: the player takes a file by its name's ending (.wav, .mp3, .mid) and decodes it by
// its first bytes, so both are looked at; a file that starts right may still fail further in.
QString soundFileWarning(const QString& path);

// A panel picture, read as the board reads it.
QString panelPictureWarning(const QString& path);
