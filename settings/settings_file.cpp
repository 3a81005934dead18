#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "settings/file_io.h"

QString settingsFilePath(const QString& folder, const QString& executableBaseName) {
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path + executableBaseName + QStringLiteral(".in4");
}

QString applicationSettingsFilePath() {
    QFileInfo executable(QCoreApplication::applicationFilePath());
    return settingsFilePath(executable.absolutePath(), executable.completeBaseName());
}

SettingsReadStatus loadSettingsFile(const QString& path, StoredSettings& settings) {
    return readSettings(readFileBytes(path, MaxSettingsFileSize), settings);
}

void saveSettingsFile(const QString& path, const StoredSettings& settings) {
    // Encoding first means a text that cannot be stored never touches the file.
    replaceFileAtomically(path, encodeSettings(settings));
}
