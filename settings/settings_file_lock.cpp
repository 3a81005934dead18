#include "settings/settings_file_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A file not made yet has no canonical path: its folder's and its name stand for it.
QString canonicalPath(const QString& path) {
    const QFileInfo file(path);
    if (const QString canonical = file.canonicalFilePath(); !canonical.isEmpty()) {
        return canonical;
    }
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? file.absolutePath() : folder) + QLatin1Char('/') + file.fileName();
}

QString lockFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Without a session's runtime folder Qt makes one up and warns on the standard error; the
    // temporary folder serves as well.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return QDir::tempPath();
    }
#endif
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}  // namespace

QString settingsLockFilePath(const QString& settingsPath) {
    const QByteArray hash =
        QCryptographicHash::hash(canonicalPath(settingsPath).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return QDir(lockFolder())
        .filePath(QStringLiteral("hakobe-%1.lock").arg(QString::fromLatin1(hash)));
}

SettingsFileLock::SettingsFileLock(const QString& settingsPath)
    : lock_(settingsLockFilePath(settingsPath)) {
    // A simulator runs for hours: only a holder that is gone makes a lock stale, never its age.
    lock_.setStaleLockTime(0);
}

bool SettingsFileLock::acquire() {
    return lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError;
}
