// Where the board's zoom and LED dots are kept: with the settings file of each set-up, so
// that two set-ups keep theirs apart; the file all set-ups shared before gives a set-up's first
// start and is never written again. Run on a screen that holds the board at ×4.

#include <utility>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "board/view_settings.h"
#include "board/widgets/form1.h"
#include "tests/app/hakobe_fixture.h"

namespace {

void chooseZoom(Form1& board, int zoom) {
    const QString text = QStringLiteral("×%1").arg(zoom);
    for (QAction* action : board.findChildren<QAction*>()) {
        if (action->text() == text) {
            action->trigger();
            return;
        }
    }
    QFAIL("no such zoom in the menu");
}

int storedZoom(const QString& path) {
    return QSettings(path, QSettings::IniFormat).value("board/zoom").toInt();
}

}  // namespace

class ViewPlaceTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The fixture reads the user's files from Qt's test folder, under the home folder: a
        // home of its own keeps other tests' runs out of it.
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        QStandardPaths::setTestModeEnabled(true);
    }
    void cleanup() { QFile::remove(defaultViewSettingsPath()); }

    void twoSetUpsKeepTheirOwnZoom() {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.in4");
        const QString b = dir.filePath("b.in4");
        {
            HakobeFixture first(false, a);
            chooseZoom(first.board(), 2);
        }
        {
            HakobeFixture second(false, b);
            QCOMPARE(second.board().Zoom(), 1);
            chooseZoom(second.board(), 3);
        }
        QCOMPARE(storedZoom(dir.filePath("a.view.ini")), 2);
        QCOMPARE(storedZoom(dir.filePath("b.view.ini")), 3);
        QVERIFY(!QFile::exists(defaultViewSettingsPath()));
        for (const auto& [path, zoom] : {std::pair{a, 2}, std::pair{b, 3}}) {
            HakobeFixture again(false, path);
            QCOMPARE(again.board().Zoom(), zoom);
        }
    }

    void theSharedFileGivesTheFirstStartAndTheNextSaveGoesToTheSetUp() {
        QTemporaryDir dir;
        const QString setUp = dir.filePath("c.in4");
        QVERIFY(saveViewSettings(defaultViewSettingsPath(), {2, false}));
        {
            HakobeFixture first(false, setUp);
            QCOMPARE(first.board().Zoom(), 2);
            QVERIFY(!first.board().LedDots());
            QVERIFY(!QFile::exists(dir.filePath("c.view.ini")));  // reading writes nothing
            chooseZoom(first.board(), 4);
        }
        QCOMPARE(storedZoom(dir.filePath("c.view.ini")), 4);
        QCOMPARE(storedZoom(defaultViewSettingsPath()), 2);
        HakobeFixture next(false, setUp);
        QCOMPARE(next.board().Zoom(), 4);
        QVERIFY(!next.board().LedDots());
    }

  private:
    QTemporaryDir home_;
};

QTEST_MAIN(ViewPlaceTest)
#include "view_place_test.moc"
