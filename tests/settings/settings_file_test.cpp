#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "settings/settings_file.h"
#include "tests/file_size_limit.h"
#include "tests/settings/rich_settings_fixture.h"

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeContent(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

int errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

StoredSettings defaults() { return defaultStoredSettings(QDate(2024, 1, 2)); }

struct PathCase {
    QString folder;
    QString baseName;
    QString expected;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.expected.toStdString(); }

class SettingsFilePath : public testing::TestWithParam<PathCase> {};

TEST_P(SettingsFilePath, IsFolderThenBaseNameThenIn4) {
    EXPECT_EQ(settingsFilePath(GetParam().folder, GetParam().baseName), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SettingsFilePath,
    testing::Values(PathCase{"/opt/hakobe", "hakobe", "/opt/hakobe/hakobe.in4"},
                    PathCase{"/opt/hakobe/", "hakobe", "/opt/hakobe/hakobe.in4"},
                    PathCase{"/", "hakobe", "/hakobe.in4"},
                    PathCase{"/home/運転士/bin", "運賃", "/home/運転士/bin/運賃.in4"}));

// An installed program's folder cannot be written: its file lives in the user's configuration
// folder instead. A folder that is not there at all counts the same.
TEST(SettingsFilePath, MovesToTheConfigurationFolderWhenTheProgramsCannotBeWritten) {
    QTemporaryDir dir;
    const QString config = dir.filePath("config");
    EXPECT_EQ(chooseSettingsFilePath(dir.path(), "hakobe", config), dir.filePath("hakobe.in4"));
    EXPECT_EQ(chooseSettingsFilePath(dir.filePath("gone"), "hakobe", config),
              config + "/hakobe.in4");
    if (geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_EQ(chooseSettingsFilePath(dir.path(), "hakobe", config), config + "/hakobe.in4");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(SettingsFilePath, OfTheRunningProgramLiesBesideIt) {
    int argc = 1;
    char name[] = "settings_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QFileInfo executable(QCoreApplication::applicationFilePath());
    EXPECT_EQ(applicationSettingsFilePath(),
              executable.absolutePath() + "/" + executable.completeBaseName() + ".in4");
}

class SettingsFileTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path(const QString& name = QStringLiteral("hakobe.in4")) const {
        return dir_.filePath(name);
    }

    // The folder holds only the files the test expects: no temporary file is left behind.
    QStringList entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir dir_;
};

TEST_F(SettingsFileTest, LoadsAFileIntoTheRecords) {
    writeContent(path(), richFileBytes());
    StoredSettings read = defaults();
    EXPECT_EQ(loadSettingsFile(path(), read), SettingsReadStatus::Complete);
    EXPECT_EQ(read, richSettings());
}

TEST_F(SettingsFileTest, LoadingAShortFileSaysSoAndKeepsTheDefaults) {
    writeContent(path(), richFileBytes().left(100));
    StoredSettings read = defaults();
    EXPECT_EQ(loadSettingsFile(path(), read), SettingsReadStatus::Short);
    EXPECT_EQ(read.OptionInfo.DataDirInfo, richSettings().OptionInfo.DataDirInfo);
    EXPECT_EQ(read.CtrlDataInfo, defaults().CtrlDataInfo);
}

TEST_F(SettingsFileTest, LoadFailuresCarryTheirErrorNumbers) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
    writeContent(path("plain"), "x");
    struct Case {
        QString path;
        int number;
    };
    for (const Case& c :
         {Case{path(), err::FileNotFound}, Case{path("missing/hakobe.in4"), err::PathNotFound},
          Case{path("plain/hakobe.in4"), err::PathNotFound},
          Case{path("folder"), err::PathFileAccess}}) {
        StoredSettings read = defaults();
        EXPECT_EQ(errorNumberOf([&] { loadSettingsFile(c.path, read); }), c.number)
            << c.path.toStdString();
        EXPECT_EQ(read, defaults());
    }
}

TEST_F(SettingsFileTest, FirstSaveWrites488BytesWithOnlyTheDate) {
    saveSettingsFile(path(), defaults());
    EXPECT_EQ(QFileInfo(path()).size(), 488);
    StoredSettings read;
    EXPECT_EQ(loadSettingsFile(path(), read), SettingsReadStatus::Complete);
    EXPECT_EQ(read, defaults());
    EXPECT_EQ(entries(), QStringList{"hakobe.in4"});
}

TEST_F(SettingsFileTest, SavingOverALongerFileLeavesNoOldBytes) {
    writeContent(path(), richFileBytes() + QByteArray(1000, 'X'));
    saveSettingsFile(path(), StoredSettings{});
    EXPECT_EQ(contentOf(path()), encodeSettings(StoredSettings{}));
}

TEST_F(SettingsFileTest, SavingKeepsTheFilesPermissions) {
    writeContent(path(), "old");
    QByteArray name = QFile::encodeName(path());
    ASSERT_EQ(chmod(name.constData(), 0640), 0);
    saveSettingsFile(path(), richSettings());
    struct stat info {};
    ASSERT_EQ(stat(name.constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SettingsFileTest, SavingThroughALinkReplacesItsTarget) {
    writeContent(path("real.in4"), "old");
    ASSERT_TRUE(QFile::link(path("real.in4"), path()));
    saveSettingsFile(path(), richSettings());
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(contentOf(path("real.in4")), richFileBytes());
}

TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFileWhole) {
    StoredSettings unencodable = richSettings();
    unencodable.OptionInfo.SoundInfo.SndReset = QStringLiteral("€.wav");
    writeContent(path(), richFileBytes());
    EXPECT_EQ(errorNumberOf([&] { saveSettingsFile(path(), unencodable); }), err::InvalidCall);
    EXPECT_EQ(contentOf(path()), richFileBytes());
    EXPECT_EQ(entries(), QStringList{"hakobe.in4"});
}

TEST_F(SettingsFileTest, ARenameThatFailsRemovesTheNewFile) {
    // A folder in the file's place cannot be replaced by a file.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("hakobe.in4"));
    writeContent(path("hakobe.in4/inside"), "kept");
    EXPECT_EQ(errorNumberOf([&] { saveSettingsFile(path(), richSettings()); }),
              err::PathFileAccess);
    EXPECT_EQ(contentOf(path("hakobe.in4/inside")), QByteArray("kept"));
    EXPECT_EQ(entries(), QStringList{"hakobe.in4"});
}

TEST_F(SettingsFileTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    writeContent(path(), richFileBytes());
    // A file size limit stops the new file after 100 bytes, as a full disk would.
    int number = 0;
    {
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.active());
        number = errorNumberOf([&] { saveSettingsFile(path(), StoredSettings{}); });
    }

    EXPECT_NE(number, 0);
    EXPECT_EQ(contentOf(path()), richFileBytes());
    EXPECT_EQ(entries(), QStringList{"hakobe.in4"});
}

TEST_F(SettingsFileTest, SavingIntoAMissingFolderIsPathNotFound) {
    EXPECT_EQ(errorNumberOf([&] { saveSettingsFile(path("gone/hakobe.in4"), defaults()); }),
              err::PathNotFound);
}

TEST_F(SettingsFileTest, SavingIntoAReadOnlyFolderIsPermissionDeniedAndKeepsTheFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    writeContent(path(), richFileBytes());
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner));
    int number = errorNumberOf([&] { saveSettingsFile(path(), defaults()); });
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(number, err::PermissionDenied);
    EXPECT_EQ(contentOf(path()), richFileBytes());
}

}  // namespace
