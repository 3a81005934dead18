#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/runtime_error.h"

// File access for the settings file, with failures as the run-time errors the operator's
// message boxes show: 53 file not found, 76 path not found, 70 permission denied, 61 disk
// full, 57 device I/O, 75 any other path or file access error.

// The run-time error for a failed system call on `path`.
RuntimeError fileError(int errnoValue, const QString& path);

// Reads at most `maxBytes` from the start of a regular file. A missing file in an existing
// folder is err::FileNotFound; anything that is not a regular file is err::PathFileAccess.
QByteArray readFileBytes(const QString& path, qsizetype maxBytes);

// Whether a save may put a new file in `path`'s place: nothing is there yet, or a regular file
// is, also at the end of symbolic links. A named pipe, a device, a socket or a folder belongs to
// something else, and a new file renamed over it would take it away (as root even /dev/null).
bool mayReplace(const QString& path);

// Replaces the file's content with `bytes` so that a failure at any point leaves the old file
// as it was: the bytes go to a new file beside it, which is flushed to the disk and then
// renamed over the old one. The old file's permissions, and its owner and group where the
// system allows, are kept; a symbolic link keeps pointing where it did and its target is
// replaced. A file without write permission is not replaced (err::PermissionDenied), nor is
// anything mayReplace refuses (err::PathFileAccess, the readers' error for it). New
// files that earlier saves of this file left behind when stopped half-way are removed.
void replaceFileAtomically(const QString& path, QByteArrayView bytes);
