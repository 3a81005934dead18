/*
 * Picks the sound font for MIDI: the environment's choice, else the first preferred file present,
 * else the first font found in the usual folders, else an empty string.
 */
#include "sound/engines/sound_font.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString findGeneralMidiSoundFont() {
    const QString fromEnvironment = qEnvironmentVariable("SDL_SOUNDFONTS");
    if (!fromEnvironment.isEmpty()) {
        // Returned as it stands, ahead of any installed font and without looking for the file.
        return fromEnvironment;
    }
    const QStringList preferred{QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
                                QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3"),
                                QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")};
    for (const QString& path : preferred) {
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    const QStringList folders{QStringLiteral("/usr/share/sounds/sf2"),
                              QStringLiteral("/usr/share/sounds/sf3"),
                              QStringLiteral("/usr/share/soundfonts")};
    for (const QString& folder : folders) {
        // Sorted by name, so the same installed fonts give the same choice; a missing folder gives
        // an empty list and the next is tried.
        const QFileInfoList fonts = QDir(folder).entryInfoList(
            {QStringLiteral("*.sf2"), QStringLiteral("*.sf3")}, QDir::Files, QDir::Name);
        if (!fonts.isEmpty()) {
            return fonts.first().absoluteFilePath();
        }
    }
    return {};
}
