#pragma once

#include <QFileInfo>
#include <QString>

// Why a path names no file a player or reader could open, in a few words, or the empty text
// when it does. Anything but a plain file is refused before it is opened: opening a named pipe
// would wait for a writer and hold the caller.
QString notAPlainFile(const QFileInfo& info);
