#pragma once

#include <QString>

// How the voice speaks, on the synthesizer's own scales. Changes apply from the next sentence.
struct SpeechSettings {
    static constexpr int kMinRate = 80, kMaxRate = 450, kDefaultRate = 175;  // words per minute
    static constexpr int kMinPitch = 0, kMaxPitch = 100, kDefaultPitch = 50;
    static constexpr int kMinVolume = 0, kMaxVolume = 200, kDefaultVolume = 100;  // percent

    int rate = kDefaultRate;
    int pitch = kDefaultPitch;
    int volume = kDefaultVolume;

    // The same settings with every value brought into its range.
    SpeechSettings clamped() const;

    bool operator==(const SpeechSettings&) const = default;
};

// speech.ini in the user's configuration folder for this program.
QString defaultSpeechSettingsPath();

// The stored settings; defaults for a missing file or missing keys, values out of range are
// brought into range.
SpeechSettings loadSpeechSettings(const QString& path);

// False when the file could not be written or path names something other than a regular
// file.
bool saveSpeechSettings(const QString& path, const SpeechSettings& settings);
