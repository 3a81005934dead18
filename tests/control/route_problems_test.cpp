// What route setting and the stop display report without a box, against the recording fakes:
// route setting clears the problems before it meets its own, and a ticket plug-in that cannot
// draw is reported at each stop.

#include <QFile>

#include "tests/control/route_control_rig.h"

namespace {

class RouteProblems : public RouteControlRig {};

// The route-setting sound is the first thing route setting plays, and what it meets stays,
// whether the route then loads or not.
TEST_F(RouteProblems, RouteSettingClearsBeforeItsOwnSound) {
    // As the program hands the player the same report.
    sound_.setProblemReport(&problems_);
    problems_.journal = &journal_;
    sound_.unplayable = {QStringLiteral("routeset.wav")};
    for (const bool routeThere : {true, false}) {
        SCOPED_TRACE(routeThere);
        if (routeThere) writeFares(5, fare_bytes::route(3));
        forget();
        setRoute(routeThere ? "5" : "6", "1");
        ASSERT_GE(journal_.size(), 3);
        EXPECT_EQ(journal_.mid(0, 3), (QStringList{"clearProblems", "SndPlay S1 routeset.wav",
                                                   "reportProblem unplayable S1 routeset.wav"}));
        EXPECT_EQ(problems_.shown, QStringLiteral("unplayable S1 routeset.wav"));
    }
}

TEST_F(RouteProblems, APlugInThatCannotDrawIsReportedAtEachStop) {
    const QString broken = dir_.filePath("broken.4SP");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a plug-in\n");
    file.close();
    SeiriPrevInfo& prev = options_.info.SeiriPrevInfo;
    prev.UseSeiriPrev = 1;
    prev.SeiriPlgPath = broken;
    writeFares(5, fare_bytes::route(3));

    setRoute("5", "1");
    control_.StepData(1);
    ASSERT_EQ(problems_.reported.size(), 2);
    EXPECT_TRUE(problems_.reported[0].startsWith(QStringLiteral("整理券を描けません：broken.4SP ")))
        << problems_.reported[0].toStdString();
    EXPECT_EQ(problems_.reported[1], problems_.reported[0]);
    EXPECT_TRUE(messages_.shown.isEmpty());

    prev.SeiriPlgPath.clear();
    control_.StepData(1);
    EXPECT_EQ(problems_.shown,
              QStringLiteral("整理券を描けません：整理券プラグインが選ばれていません"));

    // The preview off, nothing is drawn and nothing is reported.
    prev.UseSeiriPrev = 0;
    control_.StepData(0);
    EXPECT_EQ(problems_.reported.size(), 3);
}

}  // namespace
