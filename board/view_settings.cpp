/*
 * Finds the file that holds a board's view settings, reads it and writes it. A path comes from the
 * default or is derived from a settings file; loading starts from the defaults, replaces what the
 * file validly gives and clamps the result.
 */
#include "board/view_settings.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kZoomKey = QStringLiteral("board/zoom");
const QString kLedDotsKey = QStringLiteral("board/ledDots");

QString userViewSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/hakobe");
}

}  // namespace

ViewSettings ViewSettings::clamped() const {
    return ViewSettings{std::clamp(zoom, kMinZoom, kMaxZoom), ledDots};
}

QString defaultViewSettingsPath() { return userViewSettingsFolder() + QStringLiteral("/view.ini"); }

QString chooseViewSettingsPath(const QString& settingsPath, const QString& userFolder) {
    const QFileInfo settings(settingsPath);
    const QFileInfo folder(settings.absolutePath());
    // Tests the folder, not the settings file, which need not exist for its view settings to have
    // a place.
    if (folder.isDir() && folder.isWritable()) {
        return QDir(folder.absoluteFilePath())
            .filePath(settings.completeBaseName() + QStringLiteral(".view.ini"));
    }
    // The path is made absolute before hashing, so a relative and a full spelling of it lead to
    // the same file.
    const QByteArray key =
        QCryptographicHash::hash(settings.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(8);
    return userFolder + QStringLiteral("/views/") + settings.completeBaseName() + u'-' +
           QString::fromLatin1(key) + QStringLiteral(".view.ini");
}

QString viewSettingsPathFor(const QString& settingsPath) {
    return chooseViewSettingsPath(settingsPath, userViewSettingsFolder());
}

ViewSettings loadViewSettings(const QString& path, const QString& earlierPath) {
    // Only the file's existence counts: once there is one at path, a key missing from it gets the
    // default, not the earlier file's value.
    const bool earlier = !earlierPath.isEmpty() && !QFileInfo::exists(path);
    return loadViewSettings(earlier ? earlierPath : path);
}

ViewSettings loadViewSettings(const QString& path) {
    const QSettings file(path, QSettings::IniFormat);
    ViewSettings settings;
    // A value that is missing or of the wrong kind keeps the default.
    bool ok = false;
    const int zoom = file.value(kZoomKey).toInt(&ok);
    if (ok) {
        settings.zoom = zoom;
    }
    const QVariant ledDots = file.value(kLedDotsKey);
    // Compared as text because QVariant::toBool would take nearly any other word as true.
    const QString ledText = ledDots.toString();
    if (ledText == QLatin1String("true") || ledText == QLatin1String("false")) {
        settings.ledDots = ledText == QLatin1String("true");
    }
    return settings.clamped();
}

bool saveViewSettings(const QString& path, const ViewSettings& settings) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.setValue(kZoomKey, settings.zoom);
    file.setValue(kLedDotsKey, settings.ledDots);
    // Writes now; otherwise QSettings would put it off and the status below could not tell of a
    // failed write.
    file.sync();
    return file.status() == QSettings::NoError;
}
