/*
 * Gives fileDialogNameFilters lists of NUL-separated descriptions and patterns and compares the Qt
 * name filters it returns. Each row of the data function becomes one run of the test slot of the
 * same name, and no application object is needed.
 */
#include <QTest>

#include "reslib/file_filter.h"

using namespace Qt::StringLiterals;

class FileFilterTest : public QObject {
    Q_OBJECT
  private slots:
    void turnsItemsIntoNameFilters_data();
    void turnsItemsIntoNameFilters();
};

void FileFilterTest::turnsItemsIntoNameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    const QStringList allFiles{u"すべてのファイル (*)"_s};

    // The _s literals carry their length, so embedded NULs survive; the closing NUL of the C++
    // literal is not counted.
    QTest::newRow("three pairs") << u"Waveサウンド(*.wav)\0*.wav\0MP3サウンド(*.mp3)\0*.mp3\0"
                                    u"すべて(*.*)\0*.*\0\0"_s
                                 << QStringList{u"Waveサウンド(*.wav)"_s, u"MP3サウンド(*.mp3)"_s,
                                                u"すべて(*.*)"_s};
    QTest::newRow("description without pattern")
        << u"Wave\0*.wav\0\0"_s << QStringList{u"Wave (*.wav)"_s};
    // Parentheses that do not hold the pattern do not count as showing it, so it is appended.
    QTest::newRow("other parentheses in description")
        << u"音声 (wav)\0*.wav\0\0"_s << QStringList{u"音声 (wav) (*.wav)"_s};
    QTest::newRow("pattern list shown")
        << u"サウンド(*.wav;*.mp3)\0*.wav;*.mp3\0\0"_s << QStringList{u"サウンド(*.wav *.mp3)"_s};
    // Semicolons become spaces, and the blank and the trailing semicolon leave no empty pattern.
    QTest::newRow("pattern list not shown")
        << u"サウンド\0*.wav; *.mp3;\0\0"_s << QStringList{u"サウンド (*.wav *.mp3)"_s};
    // MP3 has no pattern after it, so it is dropped.
    QTest::newRow("odd item count") << u"Wave\0*.wav\0MP3\0\0"_s << QStringList{u"Wave (*.wav)"_s};
    QTest::newRow("no final NUL") << u"Wave\0*.wav\0MP3\0*.mp3\0"_s
                                  << QStringList{u"Wave (*.wav)"_s, u"MP3 (*.mp3)"_s};
    QTest::newRow("no NUL at all after pattern")
        << u"Wave\0*.wav"_s << QStringList{u"Wave (*.wav)"_s};
    QTest::newRow("items after the end are not read")
        << u"Wave\0*.wav\0\0MP3\0*.mp3\0\0"_s << QStringList{u"Wave (*.wav)"_s};
    // With no usable pair left, the all-files filter stands in.
    QTest::newRow("empty") << QString() << allFiles;
    QTest::newRow("only the end") << u"\0\0"_s << allFiles;
    QTest::newRow("description alone") << u"Wave\0\0"_s << allFiles;
    QTest::newRow("separators only as pattern") << u"Wave\0;\0\0"_s << allFiles;
}

void FileFilterTest::turnsItemsIntoNameFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(fileDialogNameFilters(filter), expected);
}

QTEST_APPLESS_MAIN(FileFilterTest)
#include "file_filter_test.moc"
