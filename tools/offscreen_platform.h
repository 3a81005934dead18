#pragma once

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

// The tool draws but shows nothing, so it needs no display: Qt draws offscreen and SDL plays
// to its dummy driver unless the environment asks for real ones. Call before the application
// object and the sound player exist, which read these.
inline void preferOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
}

namespace offscreen_notes {
inline QtMessageHandler next = nullptr;

inline void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && QGuiApplication::platformName() == QLatin1String("offscreen") &&
        message.startsWith(QLatin1String("This plugin does not support "))) {
        return;
    }
    next(type, context, message);
}
}  // namespace offscreen_notes

// Offscreen, Qt notes on standard error each window call the platform cannot carry out: the
// raise that showing the panel brings, the board's shape. Those windows are never seen, so
// the notes say nothing about the tool's work and are left out; every other message passes.
inline void dropOffscreenPlatformNotes() {
    offscreen_notes::next = qInstallMessageHandler(offscreen_notes::filter);
}
