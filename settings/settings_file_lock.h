#pragma once

#include <QLockFile>
#include <QString>

// One simulator per settings file, so that two never write over each other's changes at their
// exits. The lock is a file in the user's runtime folder (the temporary folder where there is
// none) named after a hash of the settings file's canonical path: a link and the file it points
// to are one file, two other files never meet. The lock goes with the process that holds it;
// one left behind by a process that is gone (a crash) is taken over.
class SettingsFileLock {
  public:
    explicit SettingsFileLock(const QString& settingsPath);

    // Takes the lock. False only when another running process holds it: a lock that cannot be
    // made at all (a runtime folder that cannot be written) keeps nobody from working.
    bool acquire();

  private:
    QLockFile lock_;
};

// The lock file of the settings file at `settingsPath`, which need not exist yet.
QString settingsLockFilePath(const QString& settingsPath);
