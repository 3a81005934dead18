// An installed program's first run starts on the samples installed beside it.

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/first_run.h"
#include "options/widgets/frm_option.h"
#include "tests/support/recording_message_host.h"

// Builds a throwaway install prefix, asks for the sample folder from its bin before and after the
// share tree exists, and has an options form take the found folder over for its fares and tapes.
class FirstRunTest : public QObject {
    Q_OBJECT

  private slots:
    void theSamplesBesideAnInstalledProgramAreFound() {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        const QString bin = prefix.filePath("bin");
        // Only bin exists yet; null and empty strings compare equal here, so either passes.
        QCOMPARE(installedSampleFolder(bin), QString());
        QVERIFY(QDir(prefix.path()).mkpath("share/hakobe/sample/fare"));
        QCOMPARE(installedSampleFolder(bin), prefix.filePath("share/hakobe/sample"));

        RecordingMessageHost messages;
        CustColors colours{};
        frmOption options(
            {.messages = messages, .custColors = colours, .openFolder = {}, .trySpeak = {}});
        useSampleFolders(options, installedSampleFolder(bin));
        QCOMPARE(options.DataDirInfo().FareDataDir, prefix.filePath("share/hakobe/sample/fare"));
        // The test makes only the fare folder; the tape path is expected all the same.
        QCOMPARE(options.DataDirInfo().TapeDataDir, prefix.filePath("share/hakobe/sample/tape"));
    }
};

QTEST_MAIN(FirstRunTest)
#include "first_run_test.moc"
