/*
 * Makes the relative paths in a settings object absolute for a given sample folder, and finds the
 * installed sample folder from the tool's own. Values are picked by key name, at whatever depth of
 * nested objects they stand.
 */
#include "tools/sample_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// The keys whose values are files or folders.
const QSet<QString>& pathKeys() {
    // A path key missing from this set keeps its relative value.
    static const QSet<QString> keys = {
        QStringLiteral("FareDataDir"),  QStringLiteral("TapeDataDir"),
        QStringLiteral("SndRouteSet"),  QStringLiteral("SndReset"),
        QStringLiteral("SndStepFile"),  QStringLiteral("SndStepFile1"),
        QStringLiteral("SndStepFile2"), QStringLiteral("SndStepFile3"),
        QStringLiteral("SndTapeFile"),  QStringLiteral("SndTapeFile1"),
        QStringLiteral("SndTapeFile2"), QStringLiteral("SndTapeFile3"),
        QStringLiteral("SeiriPlgPath"), QStringLiteral("PanelOffFile"),
        QStringLiteral("PanelOn1File"), QStringLiteral("PanelOn2File"),
    };
    return keys;
}

}  // namespace

// Works on its own copy, so the caller's object is unchanged. Arrays are not entered. With
// /opt/sample, "SndReset": "a.wav" becomes "/opt/sample/a.wav".
QJsonObject placeUnderSampleFolder(QJsonObject settings, const QString& sampleFolder) {
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (it.value().isObject()) {
            it.value() = placeUnderSampleFolder(it.value().toObject(), sampleFolder);
        } else if (it.value().isString() && pathKeys().contains(it.key())) {
            const QString value = it.value().toString();
            if (!value.isEmpty() && !value.startsWith(QLatin1Char('/'))) {
                it.value() = QDir(sampleFolder).filePath(value);
            }
        }
    }
    return settings;
}

// The folder counts only if it holds settings.json. From /usr/bin the result is
// /usr/share/hakobe/sample, with the ".." resolved.
QString installedSampleFolderOfTool(const QString& toolFolder) {
    const QDir samples(toolFolder + QStringLiteral("/../share/hakobe/sample"));
    if (!QFileInfo(samples.filePath(QStringLiteral("settings.json"))).isFile()) return QString();
    return QDir::cleanPath(samples.absolutePath());
}
