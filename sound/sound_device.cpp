/*
 * Maps the end of a file name to a device kind, and a device kind to its printable name.
 */
#include "sound/sound_device.h"

SoundDevice soundDeviceFor(QStringView fileName) {
    // The cut comes before the trimming, so "x.wav " with a blank at its end leaves "AV" and
    // matches nothing.
    const QString ending = fileName.right(3).toString().toUpper().trimmed();
    if (ending == u"WAV") {
        return SoundDevice::WaveAudio;
    }
    if (ending == u"MP3") {
        return SoundDevice::MpegVideo;
    }
    if (ending == u"MID") {
        return SoundDevice::Sequencer;
    }
    return SoundDevice::None;
}

QString soundDeviceName(SoundDevice device) {
    switch (device) {
        case SoundDevice::WaveAudio:
            return QStringLiteral("waveaudio");
        case SoundDevice::MpegVideo:
            return QStringLiteral("mpegvideo");
        case SoundDevice::Sequencer:
            return QStringLiteral("sequencer");
        case SoundDevice::None:
            break;
    }
    return QStringLiteral("none");
}
