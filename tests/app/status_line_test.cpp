// The control panel's status line over the whole system: the last failure met without a box
// stays on it until the next route setting clears it, and no box is shown for any of them.

#include <QPushButton>
#include <QTest>

#include "control/widgets/frmctl.h"
#include "tests/app/hakobe_fixture.h"

class StatusLineTest : public QObject {
    Q_OBJECT

  private slots:
    void aRefusedAnnouncementFileShowsUntilTheNextRouteSetting() {
        HakobeFixture f;
        f.writeRoute(12, 4);
        f.writeRoute(13, 4);
        f.writeTape(12, {"一番,0,0", "二番,x,0"});
        f.writeTape(13, {"一番,0,0"});

        f.setRoute("12", "1");
        QCOMPARE(f.panel().statusText(),
                 QStringLiteral("放送データを読めません：12tp.csv 2行目: 型が一致しません。"));
        // Stepping on meets nothing new, and the line keeps what it shows.
        f.click(f.panel().Command2[1]);
        QCOMPARE(f.panel().statusText(),
                 QStringLiteral("放送データを読めません：12tp.csv 2行目: 型が一致しません。"));

        f.setRoute("13", "1");
        QCOMPARE(f.panel().statusText(), QString());
        QVERIFY(f.messages.shown.isEmpty());
    }

    // The line is cleared as route setting starts, so that what route setting itself meets (its
    // own sound) stays; a keypad key's sound met before is gone.
    void routeSettingClearsBeforeItsOwnProblems() {
        HakobeFixture f;
        f.writeRoute(12, 4);
        f.writeTape(12, {"一番,0,0"});
        f.sound.unplayable = {QStringLiteral("reset.wav")};
        f.typeOnKeypad(10, "12");
        QCOMPARE(f.panel().statusText(), QStringLiteral("unplayable S1 reset.wav"));

        f.click(f.panel().Command1[1]);
        QCOMPARE(f.panel().statusText(), QString());

        f.sound.unplayable = {QStringLiteral("routeset.wav")};
        f.click(f.panel().Command1[1]);
        QCOMPARE(f.panel().statusText(), QStringLiteral("unplayable S1 routeset.wav"));
        QVERIFY(f.messages.shown.isEmpty());
    }
};

QTEST_MAIN(StatusLineTest)
#include "status_line_test.moc"
