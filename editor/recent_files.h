#pragma once

#include <QString>
#include <QStringList>

// The routes the editor opened last, newest first, kept in the user's configuration folder
// (so QStandardPaths' test mode keeps tests away from the real list).
namespace recent_files {

constexpr int kMaxRecent = 8;

QString settingsPath();
QStringList load();
// The list with `path` in front, once, cut to kMaxRecent; also written to the settings.
QStringList remember(const QString& path);

}  // namespace recent_files
