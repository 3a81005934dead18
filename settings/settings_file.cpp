#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "settings/file_io.h"

QString settingsFilePath(const QString& folder, const QString& executableBaseName) {
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path + executableBaseName + QStringLiteral(".in4");
}

QString chooseSettingsFilePath(const QString& folder, const QString& executableBaseName,
                               const QString& configFolder) {
    // Whether the folder can be written says nothing: for root every folder can.
    if (QFileInfo(QDir(folder).filePath(QLatin1String(kPortableMarkerName))).isFile()) {
        return settingsFilePath(folder, executableBaseName);
    }
    return settingsFilePath(configFolder, executableBaseName);
}

QString applicationSettingsFilePath() {
    // completeBaseName drops only the last suffix: app.v2.exe gives app.v2, and so the file
    // app.v2.in4.
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    return chooseSettingsFilePath(
        executable.absolutePath(), executable.completeBaseName(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

SettingsReadStatus loadSettingsFile(const QString& path, StoredSettings& settings) {
    // One byte more than the longest file the writer makes, so that a longer one shows.
    const QByteArray bytes = readFileBytes(path, MaxSettingsFileSize + 1);
    if (const std::optional<QString> fault = settingsFault(bytes)) {
        throw RuntimeError(err::InvalidFileFormat,
                           QStringLiteral("%1（%2）設定ファイルではありません: %3。")
                               .arg(standardErrorDescription(err::InvalidFileFormat),
                                    QDir::toNativeSeparators(path), *fault));
    }
    return readSettings(bytes, settings);
}

void saveSettingsFile(const QString& path, const StoredSettings& settings) {
    // Encoding first means a text that cannot be stored never touches the file.
    replaceFileAtomically(path, encodeSettings(settings));
}
