#include <memory>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "settings/settings_file_lock.h"

namespace {

class SettingsFileLockTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(runtime_.isValid());
        saved_ = qgetenv("XDG_RUNTIME_DIR");
        hadRuntime_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        // The locks of this test lie in a folder of its own.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }
    void TearDown() override {
        if (hadRuntime_) {
            qputenv("XDG_RUNTIME_DIR", saved_);
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QTemporaryDir runtime_;
    QByteArray saved_;
    bool hadRuntime_ = false;
};

TEST_F(SettingsFileLockTest, OneHolderPerFileUntilItLetsGo) {
    auto first = std::make_unique<SettingsFileLock>(path("hakobe.in4"));
    ASSERT_TRUE(first->acquire());
    SettingsFileLock second(path("hakobe.in4"));
    EXPECT_FALSE(second.acquire());
    SettingsFileLock other(path("other.in4"));
    EXPECT_TRUE(other.acquire());
    first.reset();
    EXPECT_TRUE(second.acquire());
}

// A link, a folder reached through a link, or a path with detours name one file and one lock;
// a file not made yet has the lock it will have once it is there.
TEST_F(SettingsFileLockTest, IsKeyedByTheFilesCanonicalPath) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("real"));
    ASSERT_TRUE(QFile::link(path("real"), path("via")));
    const QString file = path("real/hakobe.in4");
    const QString lockBefore = settingsLockFilePath(file);
    for (const QString& same : {path("via/hakobe.in4"), path("real/../real/./hakobe.in4")}) {
        EXPECT_EQ(settingsLockFilePath(same), lockBefore) << same.toStdString();
    }
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    ASSERT_TRUE(QFile::link(file, path("link.in4")));
    EXPECT_EQ(settingsLockFilePath(file), lockBefore);
    EXPECT_EQ(settingsLockFilePath(path("link.in4")), lockBefore);
    EXPECT_NE(settingsLockFilePath(path("real/other.in4")), lockBefore);
    EXPECT_EQ(QFileInfo(lockBefore).absolutePath(), runtime_.path());
}

// The lock of a simulator that crashed names a process that is gone; the next start takes it.
TEST_F(SettingsFileLockTest, ALockLeftByAProcessThatIsGoneIsTakenOver) {
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    QFile left(settingsLockFilePath(path("hakobe.in4")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(QByteArray::number(gone) + "\nhakobe\n\n");
    left.close();

    SettingsFileLock next(path("hakobe.in4"));
    EXPECT_TRUE(next.acquire());
    SettingsFileLock after(path("hakobe.in4"));
    EXPECT_FALSE(after.acquire());
}

// Without a session's runtime folder the locks go to the temporary folder.
TEST_F(SettingsFileLockTest, LiesInTheTemporaryFolderWithoutARuntimeFolder) {
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(QFileInfo(settingsLockFilePath(path("hakobe.in4"))).absolutePath(),
              QFileInfo(QDir::tempPath()).absoluteFilePath());
}

}  // namespace
