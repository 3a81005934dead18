#pragma once

#include <variant>

#include <QByteArrayView>
#include <QStringList>

#include "ticket/ticket_plugin.h"

namespace ticket {

constexpr qsizetype kMaxLineBytes = 4096;

// The lines of a plug-in file, decoded, without their line breaks (LF, CR LF or CR), up to a
// Ctrl-Z (0x1A), the end-of-file mark of older editors, when there is one. The file is UTF-8,
// with or without a byte-order mark; bytes that are not UTF-8 throughout are read as code page
// 932. Refused, with the first line at fault: a control character other than a tab (binary
// content), a line longer than kMaxLineBytes, a byte-order mark followed by bytes that are not
// UTF-8, and code page 932 bytes that stand for no character.
std::variant<QStringList, PluginProblem> decodePluginText(QByteArrayView bytes);

}  // namespace ticket
