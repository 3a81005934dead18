/*
 * Checks how parseRunText turns the text of a run file into a plan of steps, or into an error with
 * a line number and a reason. Good lines are parsed one at a time and compared field by field with
 * a table. Bad text must give no plan at all, even when the lines before the bad one are sound.
 * The last tests cover the limit on the summed waits and the line numbers kept across comments and
 * blank lines.
 */
#include "autorun/run_file.h"

#include <gtest/gtest.h>

namespace {

using Kind = RunStep::Kind;

// The defaults are also expectations: a step must leave the fields its word does not use at these
// values, so a row names only what its line sets.
struct GoodLine {
    QString line;
    Kind kind;
    OperatorAction action = OperatorAction::StepForward;
    QString route = {}, section = {};
    int speed = 0, wait = 0;
    int64_t ms = 0;
};

TEST(RunFile, ReadsEveryWord) {
    using A = OperatorAction;
    // Route and section stay text, so "00123" keeps its leading zeros. "wait 0.0015s" is 1.5 ms
    // and comes out as 2, rounded rather than cut off. A tour without --dwell takes
    // kTourDefaultDwellMs.
    const GoodLine cases[] = {
        {"route 123 2", Kind::Route, A::StepForward, "123", "2"},
        {"  route   00123 002  # 先頭の 0 も打つ", Kind::Route, A::StepForward, "00123", "002"},
        {"step", Kind::Action, A::StepForward},
        {"back", Kind::Action, A::StepBack},
        {"announce next", Kind::Action, A::AnnounceNext},
        {"announce back", Kind::Action, A::AnnounceBack},
        {"announce stop", Kind::Action, A::AnnounceStop},
        {"backlight off", Kind::Action, A::BacklightOff},
        {"backlight on1", Kind::Action, A::BacklightOn1},
        {"backlight on2", Kind::Action, A::BacklightOn2},
        {"night on", Kind::Action, A::LateNightOn},
        {"night off", Kind::Action, A::LateNightOff},
        {"clear", Kind::Action, A::DisplayClear},
        {"scroll 5 1500", Kind::Scroll, A::StepForward, {}, {}, 5, 1500},
        {"wait 2.5s", Kind::Wait, A::StepForward, {}, {}, 0, 0, 2500},
        {"wait 500ms", Kind::Wait, A::StepForward, {}, {}, 0, 0, 500},
        {"wait 0.0015s", Kind::Wait, A::StepForward, {}, {}, 0, 0, 2},
        {"wait sound", Kind::WaitSound},
        {"wait scroll", Kind::WaitScroll},
        {"tour 123 2", Kind::Tour, A::StepForward, "123", "2", 0, 0, kTourDefaultDwellMs},
        {"tour 7 1 --dwell 1.5s", Kind::Tour, A::StepForward, "7", "1", 0, 0, 1500},
    };
    for (const GoodLine& c : cases) {
        const RunFileResult result = parseRunText(c.line);
        // The streamed text is evaluated only when the assertion fails, so error is read only when
        // there is no plan.
        ASSERT_TRUE(result.plan) << c.line.toStdString() << ": "
                                 << result.error->text().toStdString();
        ASSERT_EQ(result.plan->steps.size(), 1u) << c.line.toStdString();
        const RunStep& step = result.plan->steps[0];
        EXPECT_EQ(step.kind, c.kind) << c.line.toStdString();
        EXPECT_EQ(step.line, 1);
        // For the other kinds the table's StepForward is just a filler and is not compared.
        if (c.kind == Kind::Action) {
            EXPECT_EQ(step.action, c.action) << c.line.toStdString();
        }
        EXPECT_EQ(step.route, c.route);
        EXPECT_EQ(step.section, c.section);
        EXPECT_EQ(step.speed, c.speed);
        EXPECT_EQ(step.wait, c.wait);
        EXPECT_EQ(step.ms, c.ms) << c.line.toStdString();
    }
}

// A text may span several lines; line is the one the error must name. The reason is matched by a
// fragment, so the wording around it may change.
struct BadLine {
    QString text;
    int line;
    QString reasonPart;
};

TEST(RunFile, RefusesABadLineWithItsNumberAndWhy) {
    const BadLine cases[] = {
        {"step\njump", 2, "知らない動作です: jump"},
        {"step 2", 1, "知らない動作です: step 2"},
        {"announce", 1, "知らない動作です"},
        {"announce louder", 1, "知らない動作です"},
        {"backlight on3", 1, "知らない動作です"},
        {"options", 1, "知らない動作です"},
        {"route 123", 1, "系統と区間"},
        {"route 12x 2", 1, "系統は"},
        {"route 123456 2", 1, "系統は"},
        {"route 123 2222", 1, "区間は"},
        {"scroll 0 100", 1, "スクロール速度"},
        {"scroll 5 3001", 1, "スクロール間隔"},
        {"scroll 5", 1, "速度と間隔"},
        {"wait", 1, "wait には"},
        {"wait 2", 1, "2.5s や 500ms"},
        {"wait -1s", 1, "2.5s や 500ms"},
        {"wait 1min", 1, "2.5s や 500ms"},
        {"wait 86401s", 1, "2.5s や 500ms"},
        {"tour 123 2 --dwell", 1, "tour には"},
        {"tour 123 2 --stay 5s", 1, "--dwell"},
        {"tour 123 2 --dwell 5", 1, "2.5s や 500ms"},
        {"# 初め\n\nstep\nclear\nnight maybe", 5, "知らない動作です"},
    };
    for (const BadLine& c : cases) {
        const RunFileResult result = parseRunText(c.text);
        ASSERT_FALSE(result.plan) << c.text.toStdString();
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->line, c.line) << c.text.toStdString();
        EXPECT_TRUE(result.error->reason.contains(c.reasonPart))
            << c.text.toStdString() << " → " << result.error->reason.toStdString();
        EXPECT_TRUE(result.error->text().startsWith(QStringLiteral("%1 行目: ").arg(c.line)));
    }
}

TEST(RunFile, RefusesWaitsOverADay) {
    // Each wait is allowed alone; the extra 1 ms takes the sum past 86400 s, so the total is
    // checked as well as the single lines.
    const RunFileResult over = parseRunText("wait 86400s\nwait 1ms");
    ASSERT_FALSE(over.plan);
    EXPECT_TRUE(over.error->reason.contains("24 時間"));
    // 43200 s twice is 86400 s, exactly the limit, and that is still accepted.
    const RunFileResult day = parseRunText("wait 43200s\nwait 43200s");
    ASSERT_TRUE(day.plan);
    EXPECT_EQ(day.plan->waitMs(), kRunWaitLimitMs);
}

TEST(RunFile, CommentsAndBlankLinesKeepLineNumbers) {
    const RunFileResult result = parseRunText("# 試運転\r\n\r\nstep # 一つ\r\n  \r\nback\r\n");
    ASSERT_TRUE(result.plan);
    ASSERT_EQ(result.plan->steps.size(), 2u);
    EXPECT_EQ(result.plan->steps[0].line, 3);
    EXPECT_EQ(result.plan->steps[1].line, 5);
}

}  // namespace
