#include "sound/speech_settings.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

SpeechSettings SpeechSettings::clamped() const {
    return SpeechSettings{std::clamp(rate, kMinRate, kMaxRate),
                          std::clamp(pitch, kMinPitch, kMaxPitch),
                          std::clamp(volume, kMinVolume, kMaxVolume)};
}

QString defaultSpeechSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/hakobe/speech.ini");
}

SpeechSettings loadSpeechSettings(const QString& path) {
    const QSettings file(path, QSettings::IniFormat);
    SpeechSettings settings;
    settings.rate = file.value(QStringLiteral("voice/rate"), settings.rate).toInt();
    settings.pitch = file.value(QStringLiteral("voice/pitch"), settings.pitch).toInt();
    settings.volume = file.value(QStringLiteral("voice/volume"), settings.volume).toInt();
    return settings.clamped();
}

bool saveSpeechSettings(const QString& path, const SpeechSettings& settings) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("voice/rate"), settings.rate);
    file.setValue(QStringLiteral("voice/pitch"), settings.pitch);
    file.setValue(QStringLiteral("voice/volume"), settings.volume);
    file.sync();
    return file.status() == QSettings::NoError;
}
