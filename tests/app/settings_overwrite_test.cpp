// What the exit's save does not write over unasked: a settings file the start could not read
// or that is no settings file at all, and a settings file another simulator is using.

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "settings/settings_file.h"
#include "settings/settings_format.h"
#include "tests/app/hakobe_fixture.h"

namespace {

// Gives the same empty array for a file that can't be opened as for one with nothing in it, so a
// comparison with it only proves something when the expected bytes are not empty.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed when `file` goes out of scope, so the bytes are on disk before a fixture
// starts on the path. A failed check here returns only from this helper; the calling test goes on,
// already marked as failed.
void writeContent(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray sampleFareFile() { return contentOf(QStringLiteral(HAKOBE_SAMPLE_DIR "/fare/123.hy3")); }

// The date is fixed so that each call encodes the same bytes; the read-only test compares the file
// with a fresh call.
QByteArray goodSettings() {
    StoredSettings s = defaultStoredSettings(QDate(2012, 5, 6));
    s.OptionInfo.DataDirInfo.FareDataDir = QStringLiteral("/バス/運賃");
    s.CtrlDataInfo.ScrollSpeed = 300;
    return encodeSettings(s);
}

// The cell list has 40 entries, indexes 0 to 39, so 40 is the first index it can't take. The
// encoding itself accepts the value; the error comes at the start.
QByteArray withIndexPastItsList() {
    StoredSettings s = defaultStoredSettings(QDate(2012, 5, 6));
    s.OptionInfo.DegitOptInfo.InfoOrderCell = 40;
    return encodeSettings(s);
}

const QString kExitQuestion = QStringLiteral("ハコベを終了しますか？");
const QString kInUse = QStringLiteral("この設定ファイルは別のハコベが使用中です…");

}  // namespace

class SettingsOverwriteTest : public QObject {
    Q_OBJECT

  private slots:
    // The start reports the file as it always has; the exit then asks, naming the file and
    // the error, and "いいえ" leaves every byte of it.
    void aFileTheStartCouldNotReadIsWrittenOverOnlyWhenTheOperatorSaysSo_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("a fare file, いいえ") << sampleFareFile() << 321 << false;
        QTest::newRow("a fare file, はい") << sampleFareFile() << 321 << true;
        // One byte over the limit is the shortest content that is too long.
        QTest::newRow("zeros longer than any settings file, いいえ")
            << QByteArray(MaxSettingsFileSize + 1, '\0') << 321 << false;
        // The fare folder is the first text: a two-byte count of 10, then its 10 bytes in code
        // page 932. Five bytes hold the count and only 3 of the 10 that it announces.
        QTest::newRow("a text running past the end, いいえ")
            << goodSettings().left(5) << 321 << false;
        QTest::newRow("an index past its list, いいえ") << withIndexPastItsList() << 380 << false;
        QTest::newRow("an index past its list, はい") << withIndexPastItsList() << 380 << true;
    }
    void aFileTheStartCouldNotReadIsWrittenOverOnlyWhenTheOperatorSaysSo() {
        QFETCH(QByteArray, content);
        QFETCH(int, error);
        QFETCH(bool, overwrite);
        // Guards against a sample file that was not found, which would arrive here as an empty
        // array.
        QVERIFY(content.size() > 4);
        // Declared before the fixture, so that the folder is removed only after the fixture is
        // gone.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        writeContent(path, content);

        HakobeFixture f(true, path);
        QCOMPARE(f.messages.shown.size(), 1);
        const QString startBox = f.messages.shown[0].text;
        QVERIFY2(startBox.startsWith(QStringLiteral("エラー Code:%1\r\n内容:").arg(error)),
                 qPrintable(startBox));
        QVERIFY2(startBox.endsWith(QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()")),
                 qPrintable(startBox));

        // The start's box has already been shown, so these answers go to the exit question first
        // and the overwrite question second.
        f.messages.answerInTurn(
            {MessageAnswer::Yes, overwrite ? MessageAnswer::Yes : MessageAnswer::No});
        QVERIFY(f.panel().close());
        // Answering "いいえ" refuses only the save: the program quits in both cases.
        QCOMPARE(f.quitCalls, 1);
        QCOMPARE(f.messages.shown.size(), 3);
        QCOMPARE(f.messages.shown[1].text, kExitQuestion);
        const RecordingMessageHost::Shown& question = f.messages.shown[2];
        QVERIFY2(question.text.contains(QDir::toNativeSeparators(path)), qPrintable(question.text));
        // The space after the code ends the number, so a longer code that begins with the same
        // digits does not match.
        QVERIFY2(question.text.contains(QStringLiteral("エラー Code:%1 ").arg(error)),
                 qPrintable(question.text));
        QVERIFY2(question.text.contains(QStringLiteral("上書きして保存しますか？")),
                 qPrintable(question.text));
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.icon, MessageIcon::Warning);

        if (!overwrite) {
            QCOMPARE(contentOf(path), content);
            return;
        }
        StoredSettings read = defaultStoredSettings(QDate(2000, 1, 1));
        QCOMPARE(loadSettingsFile(path, read), SettingsReadStatus::Complete);
    }

    // A file that was read, even a short one, is saved at the exit with no question but the
    // exit's own.
    void aFileThatWasReadIsSavedWithoutAQuestion_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("complete") << goodSettings();
        // Thirty bytes reach past the fare folder, which fills the first 12, so the folder must
        // survive although later fields are missing.
        QTest::newRow("short") << goodSettings().left(30);
    }
    void aFileThatWasReadIsSavedWithoutAQuestion() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        writeContent(path, content);
        HakobeFixture f(true, path);
        QVERIFY(f.messages.shown.isEmpty());
        QVERIFY(f.system().claimSettingsFile());
        // Turns the late-night fare on, so that the value 1 read back below can only come from
        // this run's save.
        f.click(f.panel().Check2);
        QVERIFY(f.panel().close());

        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, kExitQuestion);
        StoredSettings read = defaultStoredSettings(QDate(2000, 1, 1));
        // Holds for the short row too: the exit writes a whole file, not just the part that was
        // read.
        QCOMPARE(loadSettingsFile(path, read), SettingsReadStatus::Complete);
        QCOMPARE(read.OptionInfo.DataDirInfo.FareDataDir, QStringLiteral("/バス/運賃"));
        QCOMPARE(read.CtrlDataInfo.LateNightFare, int16_t{1});
    }

    // The second simulator on a file says so and, read-only, leaves the file to the first:
    // the first one's change is what the file holds in the end.
    void aSecondSimulatorOnTheFileStartsReadOnlyOrNotAtAll_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("read-only") << true << false;
        QTest::newRow("not started") << false << false;
        QTest::newRow("read-only, through a link") << true << true;
    }
    void aSecondSimulatorOnTheFileStartsReadOnlyOrNotAtAll() {
        QFETCH(bool, readOnly);
        QFETCH(bool, throughALink);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        writeContent(path, goodSettings());
        // The link gives the same file a second name, so the claim has to recognise the file and
        // not just compare paths. The box still names the path that the second simulator was
        // given.
        const QString secondPath = throughALink ? dir.filePath(QStringLiteral("link.in4")) : path;
        if (throughALink) QVERIFY(QFile::link(path, secondPath));

        HakobeFixture first(true, path);
        // The first claim has to come before the second simulator's, since the order decides which
        // of them gets the question.
        QVERIFY(first.system().claimSettingsFile());
        QVERIFY(first.messages.shown.isEmpty());

        HakobeFixture second(true, secondPath);
        second.messages.answerInTurn({readOnly ? MessageAnswer::Yes : MessageAnswer::No});
        // Yes lets the second simulator go on read-only and the claim returns true; No makes it
        // return false.
        QCOMPARE(second.system().claimSettingsFile(), readOnly);
        QCOMPARE(second.messages.shown.size(), 1);
        const RecordingMessageHost::Shown& box = second.messages.shown[0];
        QVERIFY2(box.text.startsWith(kInUse + QLatin1Char('\n')), qPrintable(box.text));
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(secondPath)), qPrintable(box.text));
        QCOMPARE(box.buttons, MessageButtons::YesNo);
        if (!readOnly) return;

        // The second one's change stays its own; the first one's reaches the file.
        second.click(second.panel().Check2);
        QVERIFY(second.panel().close());
        // The in-use box and the exit question: the skipped save adds no message of its own.
        QCOMPARE(second.messages.shown.size(), 2);
        QCOMPARE(contentOf(path), goodSettings());
        // Positions are stored at 15 units to the pixel, so 45 pixels are read back as 675.
        first.board().move(45, 60);
        QVERIFY(first.panel().close());
        StoredSettings read = defaultStoredSettings(QDate(2000, 1, 1));
        loadSettingsFile(path, read);
        QCOMPARE(read.FormInfo.FormLeft, 45 * 15);
        // The second simulator had switched this on; 0 shows that its change did not get into the
        // file by way of the first one's save either.
        QCOMPARE(read.CtrlDataInfo.LateNightFare, int16_t{0});
    }

    // Simulators on other files never meet, and a file is free again once its simulator is
    // gone.
    void otherFilesAndAFileLeftBehindAreNotInUse() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.in4"));
        const QString b = dir.filePath(QStringLiteral("b.in4"));
        {
            // Both fixtures end with this block without their panels being closed, so the claim on
            // the first file must be given up by destruction alone.
            HakobeFixture first(true, a);
            QVERIFY(first.system().claimSettingsFile());
            HakobeFixture other(true, b);
            QVERIFY(other.system().claimSettingsFile());
            QVERIFY(other.messages.shown.isEmpty());
        }
        HakobeFixture again(true, a);
        QVERIFY(again.system().claimSettingsFile());
        QVERIFY(again.messages.shown.isEmpty());
    }
};

QTEST_MAIN(SettingsOverwriteTest)
#include "settings_overwrite_test.moc"
