#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "settings/file_io.h"
#include "settings/settings_file.h"
#include "tests/file_size_limit.h"
#include "tests/settings/rich_settings_fixture.h"
#include "tests/non_regular_files.h"

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A file that does
// not open is reported as a failure and read as empty.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Replaces any earlier content. The file is closed on return, so the code under test finds all the
// bytes on disk.
void writeContent(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Turns the outcome into a number to compare, with 0 for no error. Other exception types pass
// through and fail the test.
int errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// A fixed date, so that the expected bytes do not change from day to day.
StoredSettings defaults() { return defaultStoredSettings(QDate(2024, 1, 2)); }

struct PathCase {
    QString folder;
    QString baseName;
    QString expected;
};

// GoogleTest finds this overload by argument type and prints the expected path instead of raw
// bytes when a case fails.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.expected.toStdString(); }

class SettingsFilePath : public testing::TestWithParam<PathCase> {};

TEST_P(SettingsFilePath, IsFolderThenBaseNameThenIn4) {
    EXPECT_EQ(settingsFilePath(GetParam().folder, GetParam().baseName), GetParam().expected);
}

// The separator is added only where it is missing: "/" gives "/hakobe.in4", not "//hakobe.in4".
// Names outside ASCII must pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Folders, SettingsFilePath,
    testing::Values(PathCase{"/opt/hakobe", "hakobe", "/opt/hakobe/hakobe.in4"},
                    PathCase{"/opt/hakobe/", "hakobe", "/opt/hakobe/hakobe.in4"},
                    PathCase{"/", "hakobe", "/hakobe.in4"},
                    PathCase{"/home/運転士/bin", "運賃", "/home/運転士/bin/運賃.in4"}));

// Only a folder marked portable keeps the file beside the program; any other folder, one that
// can be written (as every folder can for root) included, sends it to the configuration folder.
TEST(SettingsFilePath, LiesBesideTheProgramOnlyInAFolderMarkedPortable) {
    QTemporaryDir dir;
    const QString config = dir.filePath("config");
    EXPECT_EQ(chooseSettingsFilePath(dir.path(), "hakobe", config), config + "/hakobe.in4");
    EXPECT_EQ(chooseSettingsFilePath(dir.filePath("gone"), "hakobe", config),
              config + "/hakobe.in4");
    writeContent(dir.filePath(kPortableMarkerName), "");
    EXPECT_EQ(chooseSettingsFilePath(dir.path(), "hakobe", config), dir.filePath("hakobe.in4"));
    EXPECT_EQ(chooseSettingsFilePath(dir.path() + "/", "運賃", config), dir.filePath("運賃.in4"));
}

// A folder of that name is no marker: it is nothing a user puts there to say so.
TEST(SettingsFilePath, AFolderNamedAsTheMarkerIsNoMarker) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(kPortableMarkerName));
    EXPECT_EQ(chooseSettingsFilePath(dir.path(), "hakobe", dir.filePath("config")),
              dir.filePath("config/hakobe.in4"));
}

// The tests' folder holds no marker (the build writes one beside the simulator only).
TEST(SettingsFilePath, OfARunningProgramWithoutAMarkerLiesInTheConfigurationFolder) {
    int argc = 1;
    char name[] = "settings_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    EXPECT_EQ(applicationSettingsFilePath(),
              QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                  "/settings_tests.in4");
}

// Gives each test a new, empty temporary folder, since GoogleTest builds a new fixture object per
// test. Tests can therefore compare the whole listing.
class SettingsFileTest : public testing::Test {
  protected:
    // A fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path(const QString& name = QStringLiteral("hakobe.in4")) const {
        return dir_.filePath(name);
    }

    // The folder holds only the files the test expects: no temporary file is left behind.
    QStringList entries() const {
        // Hidden entries are included so that a leftover file with a leading dot would show too.
        // Sorting by name makes the list comparable.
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
    // The first 100 bytes hold the two folder texts whole but end before CtrlDataInfo.
    writeContent(path(), richFileBytes().left(100));
    StoredSettings read = defaults();
    EXPECT_EQ(loadSettingsFile(path(), read), SettingsReadStatus::Short);
    EXPECT_EQ(read.OptionInfo.DataDirInfo, richSettings().OptionInfo.DataDirInfo);
    EXPECT_EQ(read.CtrlDataInfo, defaults().CtrlDataInfo);
}

// A file of another kind (here a settings file with more behind it, as a fare file or a file
// of zeros reads) is refused before anything of it reaches the records.
TEST_F(SettingsFileTest, AFileThatIsNoSettingsFileIsRefusedUnread) {
    writeContent(path(), richFileBytes() + QByteArray(5000, '\0'));
    StoredSettings read = defaults();
    try {
        loadSettingsFile(path(), read);
        ADD_FAILURE() << "read as a settings file";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::InvalidFileFormat);
        EXPECT_EQ(e.description(),
                  QStringLiteral("ファイル形式が不正です。（%1）設定ファイルではありません: 設定は"
                                 "位置 526 で終わりますが、ファイルはその後ろにも続いています。")
                      .arg(path()));
    }
    EXPECT_EQ(read, defaults());
}

TEST_F(SettingsFileTest, LoadFailuresCarryTheirErrorNumbers) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
    writeContent(path("plain"), "x");
    struct Case {
        QString path;
        int number;
    };
    // A missing file and a missing folder have different numbers. A plain file used as a folder
    // counts as a missing folder, while a folder in the file's place is an access error.
    for (const Case& c :
         {Case{path(), err::FileNotFound}, Case{path("missing/hakobe.in4"), err::PathNotFound},
          Case{path("plain/hakobe.in4"), err::PathNotFound},
          Case{path("folder"), err::PathFileAccess}}) {
        StoredSettings read = defaults();
        EXPECT_EQ(errorNumberOf([&] { loadSettingsFile(c.path, read); }), c.number)
            << c.path.toStdString();
        // A failed load must not have touched the caller's records.
        EXPECT_EQ(read, defaults());
    }
}

TEST_F(SettingsFileTest, FirstSaveWrites488BytesWithOnlyTheDate) {
    saveSettingsFile(path(), defaults());
    // The 478 bytes of a file with empty texts, plus the ten characters of the date.
    EXPECT_EQ(QFileInfo(path()).size(), 488);
    // Starts with an empty date, so an equal result proves that the date came from the file.
    StoredSettings read;
    EXPECT_EQ(loadSettingsFile(path(), read), SettingsReadStatus::Complete);
    EXPECT_EQ(read, defaults());
    EXPECT_EQ(entries(), QStringList{"hakobe.in4"});
}

TEST_F(SettingsFileTest, SavingOverALongerFileLeavesNoOldBytes) {
    // Old content longer than the new: a save that wrote over it without cutting it would leave a
    // tail of X.
    writeContent(path(), richFileBytes() + QByteArray(1000, 'X'));
    saveSettingsFile(path(), StoredSettings{});
    EXPECT_EQ(contentOf(path()), encodeSettings(StoredSettings{}));
}

TEST_F(SettingsFileTest, SavingKeepsTheFilesPermissions) {
    writeContent(path(), "old");
    QByteArray name = QFile::encodeName(path());
    // A mode that a newly created file would not normally get, so it has to be carried over from
    // the old file. Unlike the mode given at creation, chmod is not reduced by the umask.
    ASSERT_EQ(chmod(name.constData(), 0640), 0);
    saveSettingsFile(path(), richSettings());
    struct stat info {};
    ASSERT_EQ(stat(name.constData(), &info), 0);
    // The mask drops the file type that st_mode also carries.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Only root may give a file away, so only root can see the owner kept.
TEST_F(SettingsFileTest, SavingKeepsTheFilesOwnerAndGroup) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can hand the old file to another user";
    }
    writeContent(path(), "old");
    QByteArray name = QFile::encodeName(path());
    // Numeric ids need no matching account. User and group differ so that a swap would show.
    ASSERT_EQ(chown(name.constData(), 65534, 65533), 0);
    ASSERT_EQ(chmod(name.constData(), 0604), 0);
    saveSettingsFile(path(), richSettings());
    struct stat info {};
    ASSERT_EQ(stat(name.constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65533u);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(contentOf(path()), richFileBytes());
}

// No write bit for anyone: the user's mark that the file is to stay as it is. Checked by the
// bits, so that it holds for root too.
TEST_F(SettingsFileTest, AReadOnlyFileIsPermissionDeniedAndStaysAsItWas) {
    writeContent(path("real.in4"), richFileBytes());
    ASSERT_TRUE(QFile::link(path("real.in4"), path("link.in4")));
    ASSERT_EQ(chmod(QFile::encodeName(path("real.in4")).constData(), 0444), 0);
    // Both names lead to the same file, so the refusal has to look at the link's target.
    for (const QString& name : {QStringLiteral("real.in4"), QStringLiteral("link.in4")}) {
        try {
            saveSettingsFile(path(name), defaults());
            ADD_FAILURE() << "saved over a read-only file through " << name.toStdString();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::PermissionDenied);
            // The message names the path the caller gave, even when that is the link.
            EXPECT_TRUE(e.description().contains(name)) << e.description().toStdString();
        }
        // Checked after each attempt: same bytes, link still a link, and no temporary file beside
        // them.
        EXPECT_EQ(contentOf(path("real.in4")), richFileBytes());
        EXPECT_TRUE(QFileInfo(path("link.in4")).isSymLink());
        EXPECT_EQ(entries(), (QStringList{"link.in4", "real.in4"}));
    }
    // Write permission given back, it saves again.
    ASSERT_EQ(chmod(QFile::encodeName(path("real.in4")).constData(), 0644), 0);
    saveSettingsFile(path("real.in4"), defaults());
    EXPECT_EQ(contentOf(path("real.in4")), encodeSettings(defaults()));
}

// The id of a process that has ended.
pid_t endedProcess() {
    // The child leaves through _exit, so it does not run the exit handlers or flush the buffers it
    // copied from the test program.
    pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    int status = 0;
    // Until it is waited for, an ended child remains as a zombie and its id still counts as an
    // existing process.
    waitpid(child, &status, 0);
    return child;
}

// Sets the access and modification times one hour back.
void makeOld(const QString& path) {
    struct timespec times[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST_F(SettingsFileTest, SavingRemovesWhatStoppedSavesOfThisFileLeft) {
    writeContent(path(), "old");
    // Temporary names are the file's name, ".tmp-", a process id, "-" and an attempt number. The
    // two ids let the test vary whether the process runs separately from the file's age.
    const QString ended = QString::number(endedProcess());
    const QString running = QString::number(getpid());
    // Ours, and stale: the saving process is gone, or the save would be long over.
    writeContent(path("hakobe.in4.tmp-" + ended + "-0"), "half");
    // The process runs, so only the age set on the next line makes this one stale.
    writeContent(path("hakobe.in4.tmp-" + running + "-7"), "half");
    makeOld(path("hakobe.in4.tmp-" + running + "-7"));
    // Kept: a save that may still be going on (recent, and its process runs)...
    writeContent(path("hakobe.in4.tmp-" + running + "-0"), "keep");
    // ...and, however old, names that are not ours for this file and anything that is not a
    // regular file.
    const QStringList foreign = {
        "hakobe.in4.tmp-" + ended,          // no attempt number
        "hakobe.in4.tmp-" + ended + "-0x",  // something after it
        "hakobe.in4.tmp-notes",
        "other.in4.tmp-" + ended + "-0",  // another file's
        "xhakobe.in4.tmp-" + ended + "-0",
    };
    for (const QString& name : foreign) {
        writeContent(path(name), "keep");
        // Aged, so that only the name can be what saves these files.
        makeOld(path(name));
    }
    const QStringList kept = foreign + QStringList{"hakobe.in4.tmp-" + running + "-0"};
    // This folder and the link below have a fully matching name and an ended process, so only
    // their type protects them.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("hakobe.in4.tmp-" + ended + "-1"));
    ASSERT_TRUE(
        QFile::link(path("other.in4.tmp-" + ended + "-0"), path("hakobe.in4.tmp-" + ended + "-2")));

    saveSettingsFile(path(), richSettings());

    QStringList expected = kept;
    expected << "hakobe.in4"
             << "hakobe.in4.tmp-" + ended + "-1"
             << "hakobe.in4.tmp-" + ended + "-2";
    // Brings the list into the order in which entries() reports names.
    expected.sort();
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(contentOf(path()), richFileBytes());
    for (const QString& name : kept) {
        // One of these files is the link's target, so this also shows that nothing was done
        // through the link.
        EXPECT_EQ(contentOf(path(name)), QByteArray("keep")) << name.toStdString();
    }
}

TEST_F(SettingsFileTest, SavingThroughALinkReplacesItsTarget) {
    writeContent(path("real.in4"), "old");
    ASSERT_TRUE(QFile::link(path("real.in4"), path()));
    saveSettingsFile(path(), richSettings());
    // Renaming the new file onto the link would have made it a regular file and left real.in4 with
    // its old bytes.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(contentOf(path("real.in4")), richFileBytes());
}

// What the readers refuse to read as not a file, a save refuses to replace, with the readers'
// message: a new file renamed over a pipe or a device would take it away, through a link too.
TEST_F(SettingsFileTest, APipeOrADeviceIsRefusedAsTheReadersRefuseItAndStays) {
    const std::vector<SpecialTarget> targets = makeSpecialTargets(dir_.path());
    ASSERT_FALSE(targets.empty());
    for (const SpecialTarget& target : targets) {
        SCOPED_TRACE(target.name);
        // Checked before anything is saved onto it, so that /dev/null is never at stake.
        ASSERT_FALSE(mayReplace(target.path));
        const QString before = fileKindAt(target.path);
        StoredSettings read = defaults();
        QString readError, saveError;
        try {
            loadSettingsFile(target.path, read);
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::PathFileAccess);
            readError = e.description();
        }
        try {
            saveSettingsFile(target.path, richSettings());
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::PathFileAccess);
            saveError = e.description();
        }
        EXPECT_FALSE(saveError.isEmpty());
        EXPECT_EQ(saveError, readError);
        ASSERT_EQ(fileKindAt(target.path), before);
    }
    // No new file is left beside them.
    EXPECT_EQ(QDir(dir_.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDir::Name),
              (QStringList{"null-link", "pipe", "pipe-link"}));
}

TEST_F(SettingsFileTest, AFileOrNothingYetMayBeReplaced) {
    writeContent(path("real.in4"), "old");
    ASSERT_TRUE(QFile::link(path("real.in4"), path("link.in4")));
    ASSERT_TRUE(QFile::link(path("later.in4"), path("dangling.in4")));
    for (const char* name : {"real.in4", "link.in4", "dangling.in4", "none.in4"}) {
        EXPECT_TRUE(mayReplace(path(name))) << name;
    }
    EXPECT_FALSE(mayReplace(dir_.path()));
}

TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFileWhole) {
    StoredSettings unencodable = richSettings();
    // Code page 932 has no euro sign, so these records cannot be encoded.
    unencodable.OptionInfo.SoundInfo.SndReset = QStringLiteral("€.wav");
    writeContent(path(), richFileBytes());
    EXPECT_EQ(errorNumberOf([&] { saveSettingsFile(path(), unencodable); }), err::InvalidCall);
    EXPECT_EQ(contentOf(path()), richFileBytes());
    EXPECT_EQ(entries(), QStringList{"hakobe.in4"});
}

TEST_F(SettingsFileTest, ARenameThatFailsRemovesTheNewFile) {
    // A folder in the file's place cannot be replaced by a file.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("hakobe.in4"));
    // Content inside the folder, to show afterwards that the folder was neither emptied nor
    // replaced.
    writeContent(path("hakobe.in4/inside"), "kept");
    EXPECT_EQ(errorNumberOf([&] { saveSettingsFile(path(), richSettings()); }),
              err::PathFileAccess);
    EXPECT_EQ(contentOf(path("hakobe.in4/inside")), QByteArray("kept"));
    // Only the folder is listed, so the new file is gone after the failed rename.
    EXPECT_EQ(entries(), QStringList{"hakobe.in4"});
}

TEST_F(SettingsFileTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    writeContent(path(), richFileBytes());
    // A file size limit stops the new file after 100 bytes, as a full disk would.
    int number = 0;
    {
        // The limit exists only within this block, so it covers the save but not the checks that
        // follow.
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.active());
        // Even records with empty texts take 478 bytes, so the write must hit the limit of 100.
        number = errorNumberOf([&] { saveSettingsFile(path(), StoredSettings{}); });
    }

    // Only the presence of an error is checked, not which number it has.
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
    // The file itself stays writable; what the folder now refuses is a new file beside it.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner));
    int number = errorNumberOf([&] { saveSettingsFile(path(), defaults()); });
    // Given back before the checks, so that the folder can be removed whatever they find.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(number, err::PermissionDenied);
    EXPECT_EQ(contentOf(path()), richFileBytes());
}

}  // namespace
