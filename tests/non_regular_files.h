#pragma once

#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>

// Paths that name something other than a regular file, which no save may take away: a named
// pipe, the character device /dev/null, and a symbolic link to each. The pipes come first, so
// that a test that stops at the first target a save replaced never reaches /dev/null with a
// save that replaces things (as root it could).
struct SpecialTarget {
    const char* name;
    QString path;
};

// Makes the pipe and the links in `folder`; an empty list when the pipe cannot be made.
inline std::vector<SpecialTarget> makeSpecialTargets(const QString& folder) {
    const QString pipe = QDir(folder).filePath(QStringLiteral("pipe"));
    const QString pipeLink = QDir(folder).filePath(QStringLiteral("pipe-link"));
    const QString nullLink = QDir(folder).filePath(QStringLiteral("null-link"));
    if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0 || !QFile::link(pipe, pipeLink) ||
        !QFile::link(QStringLiteral("/dev/null"), nullLink)) {
        return {};
    }
    return {{"pipe", pipe},
            {"link to a pipe", pipeLink},
            {"device", QStringLiteral("/dev/null")},
            {"link to a device", nullLink}};
}

// What is at `path`, the links followed and named on the way: two calls give the same text
// exactly when nothing there was replaced.
inline QString fileKindAt(const QString& path) {
    QString kind;
    QString at = path;
    struct stat info {};
    for (int depth = 0; depth < 8; ++depth) {
        if (::lstat(QFile::encodeName(at).constData(), &info) != 0) return kind + "nothing";
        if (!S_ISLNK(info.st_mode)) break;
        at = QFile::symLinkTarget(at);
        kind += QStringLiteral("link to %1, ").arg(at);
    }
    if (S_ISFIFO(info.st_mode)) return kind + "pipe";
    if (S_ISCHR(info.st_mode)) {
        return kind + QStringLiteral("character device %1,%2")
                          .arg(major(info.st_rdev))
                          .arg(minor(info.st_rdev));
    }
    if (S_ISREG(info.st_mode)) return kind + QStringLiteral("file of %1 bytes").arg(info.st_size);
    return kind + "other";
}
