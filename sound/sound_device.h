#pragma once

#include <QString>
#include <QStringView>

// The kind of player a sound file is handed to, chosen by the file name alone.
enum class SoundDevice {
    None,       // an ending we do not play
    WaveAudio,  // "WAV"
    MpegVideo,  // "MP3"
    Sequencer,  // "MID"
};

// The last three characters of the name, upper-cased and trimmed of blanks, pick the device:
// "a.Wav" plays as wave audio, while "a.wave" and "a.midi" play nothing.
SoundDevice soundDeviceFor(QStringView fileName);

// "waveaudio", "mpegvideo", "sequencer" or "none", as the tool prints it.
QString soundDeviceName(SoundDevice device);
