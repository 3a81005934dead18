#include "sound/speech_settings.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "settings/file_io.h"

SpeechSettings SpeechSettings::clamped() const {
    return SpeechSettings{std::clamp(rate, kMinRate, kMaxRate),
                          std::clamp(pitch, kMinPitch, kMaxPitch),
                          std::clamp(volume, kMinVolume, kMaxVolume)};
}

QString defaultSpeechSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/hakobe/speech.ini");
}

namespace {

// A value that is missing or no number keeps the default.
int readNumber(const QSettings& file, const QString& key, int fallback) {
    // A missing key clears ok just as text like "fast" does, so both end in the fallback.
    bool ok = false;
    const int value = file.value(key).toInt(&ok);
    return ok ? value : fallback;
}

}  // namespace

SpeechSettings loadSpeechSettings(const QString& path) {
    const QSettings file(path, QSettings::IniFormat);
    SpeechSettings settings;
    settings.rate = readNumber(file, QStringLiteral("voice/rate"), settings.rate);
    settings.pitch = readNumber(file, QStringLiteral("voice/pitch"), settings.pitch);
    settings.volume = readNumber(file, QStringLiteral("voice/volume"), settings.volume);
    return settings.clamped();
}

bool saveSpeechSettings(const QString& path, const SpeechSettings& settings) {
    // QSettings reads the file, writes it anew and renames the new one into place: a pipe
    // there would stop the program, a device would be taken away.
    if (!mayReplace(path)) {
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("voice/rate"), settings.rate);
    file.setValue(QStringLiteral("voice/pitch"), settings.pitch);
    file.setValue(QStringLiteral("voice/volume"), settings.volume);
    file.sync();
    return file.status() == QSettings::NoError;
}
