#include "board/view_settings.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "settings/file_io.h"

namespace {

const QString kZoomKey = QStringLiteral("board/zoom");
const QString kLedDotsKey = QStringLiteral("board/ledDots");

}  // namespace

ViewSettings ViewSettings::clamped() const {
    return ViewSettings{std::clamp(zoom, kMinZoom, kMaxZoom), ledDots};
}

QString defaultViewSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/hakobe/view.ini");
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
    const QString ledText = ledDots.toString();
    if (ledText == QLatin1String("true") || ledText == QLatin1String("false")) {
        settings.ledDots = ledText == QLatin1String("true");
    }
    return settings.clamped();
}

bool saveViewSettings(const QString& path, const ViewSettings& settings) {
    // QSettings reads the file, writes it anew and renames the new one into place: a pipe
    // there would stop the program, a device would be taken away.
    if (!mayReplace(path)) {
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.setValue(kZoomKey, settings.zoom);
    file.setValue(kLedDotsKey, settings.ledDots);
    file.sync();
    return file.status() == QSettings::NoError;
}
