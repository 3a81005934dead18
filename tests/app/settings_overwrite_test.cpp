// What the exit's save does not write over unasked: a settings file the start could not read
// or that is no settings file at all.

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "control/widgets/frmctl.h"
#include "settings/settings_file.h"
#include "settings/settings_format.h"
#include "tests/app/hakobe_fixture.h"

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeContent(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray sampleFareFile() { return contentOf(QStringLiteral(HAKOBE_SAMPLE_DIR "/fare/123.hy3")); }

QByteArray goodSettings() {
    StoredSettings s = defaultStoredSettings(QDate(2012, 5, 6));
    s.OptionInfo.DataDirInfo.FareDataDir = QStringLiteral("/バス/運賃");
    s.CtrlDataInfo.ScrollSpeed = 300;
    return encodeSettings(s);
}

QByteArray withIndexPastItsList() {
    StoredSettings s = defaultStoredSettings(QDate(2012, 5, 6));
    s.OptionInfo.DegitOptInfo.InfoOrderCell = 40;
    return encodeSettings(s);
}

const QString kExitQuestion = QStringLiteral("ハコベを終了しますか？");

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
        QTest::newRow("zeros longer than any settings file, いいえ")
            << QByteArray(MaxSettingsFileSize + 1, '\0') << 321 << false;
        QTest::newRow("a text running past the end, いいえ")
            << goodSettings().left(5) << 321 << false;
        QTest::newRow("an index past its list, いいえ") << withIndexPastItsList() << 380 << false;
        QTest::newRow("an index past its list, はい") << withIndexPastItsList() << 380 << true;
    }
    void aFileTheStartCouldNotReadIsWrittenOverOnlyWhenTheOperatorSaysSo() {
        QFETCH(QByteArray, content);
        QFETCH(int, error);
        QFETCH(bool, overwrite);
        QVERIFY(content.size() > 4);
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

        f.messages.answerInTurn(
            {MessageAnswer::Yes, overwrite ? MessageAnswer::Yes : MessageAnswer::No});
        QVERIFY(f.panel().close());
        QCOMPARE(f.quitCalls, 1);
        QCOMPARE(f.messages.shown.size(), 3);
        QCOMPARE(f.messages.shown[1].text, kExitQuestion);
        const RecordingMessageHost::Shown& question = f.messages.shown[2];
        QVERIFY2(question.text.contains(QDir::toNativeSeparators(path)), qPrintable(question.text));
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
        QTest::newRow("short") << goodSettings().left(30);
    }
    void aFileThatWasReadIsSavedWithoutAQuestion() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hakobe.in4"));
        writeContent(path, content);
        HakobeFixture f(true, path);
        QVERIFY(f.messages.shown.isEmpty());
        f.click(f.panel().Check2);
        QVERIFY(f.panel().close());

        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, kExitQuestion);
        StoredSettings read = defaultStoredSettings(QDate(2000, 1, 1));
        QCOMPARE(loadSettingsFile(path, read), SettingsReadStatus::Complete);
        QCOMPARE(read.OptionInfo.DataDirInfo.FareDataDir, QStringLiteral("/バス/運賃"));
        QCOMPARE(read.CtrlDataInfo.LateNightFare, int16_t{1});
    }
};

QTEST_MAIN(SettingsOverwriteTest)
#include "settings_overwrite_test.moc"
