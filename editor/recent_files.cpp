/*
 * Keeps the list in an INI file that each call opens afresh, so load sees what an earlier remember
 * wrote.
 */
#include "editor/recent_files.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace recent_files {

namespace {
const QString kKey = QStringLiteral("recent/files");
}

QString settingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/hakobe/editor.ini");
}

QStringList load() {
    return QSettings(settingsPath(), QSettings::IniFormat).value(kKey).toStringList();
}

QStringList remember(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = load();
    // Removing the absolute path before putting it in front moves a reopened file up instead of
    // listing it twice.
    list.removeAll(absolute);
    list.prepend(absolute);
    while (list.size() > kMaxRecent) list.removeLast();
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(kKey, list);
    return list;
}

}  // namespace recent_files
