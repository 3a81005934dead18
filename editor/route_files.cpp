/*
 * Works out where a route's announcement file is read from and where a new one goes. Both start
 * from the route name and the same ordered folders. Reading tries the file in each folder, while a
 * new path depends on which folders exist.
 */
#include "editor/route_files.h"

#include <QDir>
#include <QFileInfo>

#include "platform/runtime_error.h"

namespace route_files {

QString routeOf(const QString& farePath) {
    const QString name = QFileInfo(farePath).fileName();
    return name.endsWith(QLatin1String(".hy3"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

QStringList tapeFolders(const QString& farePath) {
    // For /data/fare/12.hy3 the list is /data/fare/, /data/tape/, /data/Tape/.
    const QString folder = QFileInfo(farePath).absolutePath();
    const QString parent = QFileInfo(folder).absolutePath();
    return {folder + u'/', parent + QStringLiteral("/tape/"), parent + QStringLiteral("/Tape/")};
}

TapeLookup readRouteTape(const QString& farePath, TapeState& state) {
    TapeLookup lookup;
    const QString route = routeOf(farePath);
    for (const QString& folder : tapeFolders(farePath)) {
        lookup.read = readTapeFile(folder, route, state);
        const int error = lookup.read.errorNumber;
        // An error other than a missing file or folder also ends the search: the caller gets found
        // without ok, and no later folder stands in for the unreadable file.
        if (lookup.read.ok || (error != err::FileNotFound && error != err::PathNotFound)) {
            lookup.found = true;
            return lookup;
        }
    }
    return lookup;
}

QString newTapePath(const QString& farePath) {
    const QString name = routeOf(farePath) + QStringLiteral("tp.csv");
    const QStringList folders = tapeFolders(farePath);
    // The fare file's own folder serves only when neither tape folder exists.
    QString folder = folders[0];
    for (qsizetype i = 1; i < folders.size(); ++i) {
        if (QFileInfo(folders[i]).isDir()) {
            folder = folders[i];
            break;
        }
    }
    // A file the simulator would take for this one, spelled otherwise, is the one meant:
    // a second spelling beside it would leave the simulator to choose between the two.
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder + entry;
    }
    return folder + name;
}

}  // namespace route_files
