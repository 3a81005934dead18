#pragma once

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

// Reads an opened file from its current position to its end, but no more than one byte past
// `limit`: a result longer than the limit says the file holds more (also when it grew after
// its size was looked at), so that the caller can refuse it. The memory taken follows what the
// file holds, not the limit. Check the file's error() afterwards.
QByteArray readAtMost(QFile& file, qint64 limit);
