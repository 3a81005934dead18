/*
 * Tests a path for existence, then folder, then plain file; symbolic links count as their targets.
 */
#include "platform/plain_file.h"

QString notAPlainFile(const QFileInfo& info) {
    if (!info.exists()) {
        return QStringLiteral("ファイルがありません");
    }
    if (info.isDir()) {
        return QStringLiteral("フォルダーです");
    }
    if (!info.isFile()) {
        return QStringLiteral("普通のファイルではありません");
    }
    return {};
}
