// The program's own start: once both windows are painted the window icon is set and the audio
// module loads, and the announcement group then shows whether there is a voice; with the
// module built beside the test and without one.

#include <QApplication>
#include <QGroupBox>
#include <QStandardPaths>
#include <QTest>

#include "app/program_system.h"
#include "control/widgets/frmctl.h"

class ProgramStartTest : public QObject {
    Q_OBJECT

  private slots:
    void theVoiceComesOnceTheWindowsAreShown_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("caption");
        QTest::newRow("module") << QStringLiteral(HAKOBE_AUDIO_MODULE) << "音合使用可";
        QTest::newRow("no module")
            << QStringLiteral("/nonexistent/hakobe-audio.so") << "音合使用不可";
    }
    void theVoiceComesOnceTheWindowsAreShown() {
        QFETCH(QString, module);
        QFETCH(QString, caption);
        // The voice's settings are read from Qt's test folder.
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setWindowIcon(QIcon());
        ProgramSystem program({}, module);
        QGroupBox* group = program.system().panel().grpS_Tape;

        QVERIFY(!program.start());
        QCOMPARE(group->title(), QStringLiteral("音合使用不可"));
        QVERIFY(QApplication::windowIcon().isNull());
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::windowIcon().isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(group->title(), caption, 10000);
        QCOMPARE(group->isEnabled(), caption == "音合使用可");
    }
};

QTEST_MAIN(ProgramStartTest)
#include "program_start_test.moc"
