// Stepping between the stops, the announcement buttons and display clear against recording
// fakes: which sound plays, which row the board then shows, and what the panel is told.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/board/qstring_printer.h"
#include "tests/control/route_control_rig.h"

namespace {

constexpr int Cells = 40;

// Column 10 of stops 1 to 6 chooses the step sound by column: 1, 2, 3, then values that
// choose none. Every other column is 100 e + k, so the row on the board can be told.
constexpr int16_t kChooser[] = {1, 2, 3, 4, 0, -1};

int16_t fareOf(int e, int k) {
    return k == 10 ? kChooser[e - 1] : static_cast<int16_t>(100 * e + k);
}

QByteArray chooserRoute() {
    QByteArrayList stops;
    for (int e = 1; e <= 6; ++e) {
        stops << fare_bytes::record("S" + QByteArray::number(e), e,
                                    [e](int k) { return fareOf(e, k); });
    }
    return fare_bytes::fareFile(stops);
}

class Stepping : public RouteControlRig {
  protected:
    void SetUp() override {
        RouteControlRig::SetUp();
        SoundInfo& sound = options_.info.SoundInfo;
        sound.SndStepFile1 = QStringLiteral("one.wav");
        sound.SndStepFile2 = QStringLiteral("two.wav");
        sound.SndStepFile3 = QStringLiteral("three.wav");
        writeFares(8, chooserRoute());
    }

    // Sets route 8 from the section and forgets what setting it did.
    void setFrom(int section) {
        setRoute("8", QString::number(section));
        ASSERT_TRUE(messages_.shown.isEmpty());
        forget();
    }

    void expectRowShown(int e) {
        EXPECT_EQ(fares_.DataPos, e - 1);
        EXPECT_EQ(board_.chimeis, QStringList{QStringLiteral("S%1").arg(e)});
        EXPECT_EQ(board_.cells[Cells], QString::number(fareOf(e, Cells)));
    }
};

// At either end a press does nothing at all: no sound, no redraw, no event pass.
TEST_F(Stepping, StopsAtTheFirstAndTheLastRow) {
    setFrom(1);
    control_.StepData(0);
    EXPECT_EQ(fares_.DataPos, 0);
    EXPECT_EQ(journal_, QStringList{});

    for (int e = 2; e <= 6; ++e) {
        forget();
        control_.StepData(1);
        expectRowShown(e);
    }
    forget();
    control_.StepData(1);
    EXPECT_EQ(fares_.DataPos, 5);
    EXPECT_EQ(journal_, QStringList{});
}

// Cells below the start section stay as route setting left them, also on rows before it.
TEST_F(Stepping, BackGoesBelowTheStartSectionToTheFirstRow) {
    setFrom(3);
    control_.StepData(0);
    control_.StepData(0);
    EXPECT_EQ(fares_.DataPos, 0);
    EXPECT_EQ(board_.chimeis, (QStringList{"S2", "S1"}));
    EXPECT_EQ(board_.cells[1], "0");
    EXPECT_EQ(board_.cells[2], "0");
    EXPECT_EQ(board_.cells[3], QString::number(fareOf(1, 3)));
}

struct SoundCase {
    const char* name;
    std::function<void(SoundInfo&)> options;
    int section;
    int direction;
    std::vector<SoundRequest> plays;
    int rowShown;
};

void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }

void byColumn10(SoundInfo& s) {
    s.SndStepAlways = 0;
    s.SndStepByColumn = -1;
    s.SndStepColumn = 9;
}

const SoundCase kSoundCases[] = {
    {"AlwaysPlaysTheStepFile", [](SoundInfo&) {}, 1, 1, {{"step.wav", "S2", 0, 0}}, 2},
    {"AlwaysPlaysSynchronouslyWhenAsked",
     [](SoundInfo& s) {
         s.SndStepSync = -1;
         s.SndStepAsync = 0;
     },
     1,
     1,
     {{"step.wav", "S2", -1, 0}},
     2},
    // The row left holds 1: the sound is the row reached's.
    {"Value2OfTheRowReachedPlaysFile2", byColumn10, 1, 1, {{"two.wav", "S2", 0, 0}}, 2},
    {"Value3PlaysFile3", byColumn10, 2, 1, {{"three.wav", "S2", 0, 0}}, 3},
    {"Value1ReachedBackwardsPlaysFile1", byColumn10, 2, 0, {{"one.wav", "S2", 0, 0}}, 1},
    {"Value4PlaysNothing", byColumn10, 3, 1, {}, 4},
    {"Value0PlaysNothing", byColumn10, 4, 1, {}, 5},
    {"ValueMinus1PlaysNothing", byColumn10, 5, 1, {}, 6},
};

class StepSound : public Stepping, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(StepSound, IsChosenByTheOptionsAndTheRowReached) {
    const SoundCase& c = GetParam();
    c.options(options_.info.SoundInfo);
    setFrom(c.section);
    control_.StepData(c.direction);
    EXPECT_EQ(sound_.plays, c.plays);
    expectRowShown(c.rowShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, StepSound, ::testing::ValuesIn(kSoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A step onto a stop whose late fare leaves 16 bits is reported as route setting reports it,
// and the next step works as ever.
TEST_F(Stepping, AnOverflowWhileSteppingIsReportedAndSteppingGoesOn) {
    writeFares(9, fare_bytes::fareFile(
                      {fare_bytes::stop("A", 1, {100, 200}), fare_bytes::stop("B", 2, {300, 16384}),
                       fare_bytes::stop("C", 3, {500, 600}), fare_bytes::stop("D")}));
    setRoute("9", "1");
    panel_.lateNightOn = true;
    forget();

    control_.StepData(1);
    EXPECT_EQ(messageTexts(), QStringList{"オーバーフローしました。"});
    EXPECT_EQ(fares_.DataPos, 1);
    EXPECT_EQ(board_.cells[1], "600");
    EXPECT_EQ(board_.cells[2], "200");  // still stop A's day fare
    EXPECT_TRUE(board_.chimeis.isEmpty());

    control_.StepData(1);
    EXPECT_EQ(messages_.shown.size(), 1);
    EXPECT_EQ(board_.cells[2], "1200");
    EXPECT_EQ(board_.chimeis, QStringList{"C"});
}

// ---- Display clear -------------------------------------------------------------------------

TEST_F(Stepping, DisplayClearBlanksTheBoardAndLocksTheInput) {
    setFrom(2);
    control_.Check1_Click(true);

    QStringList expected{"setChimei "};
    for (int i = 1; i <= Cells; ++i) expected << QStringLiteral("resetFare %1 dark").arg(i);
    expected << "stopClock"
             << "lockInput";
    EXPECT_EQ(journal_, expected);
    EXPECT_TRUE(panel_.inputLocked);
    EXPECT_FALSE(board_.clockRunning);
}

class DisplayClear : public Stepping, public ::testing::WithParamInterface<bool> {};

// Released, the panel is given back with the announcement group as speech allows, the clock
// runs, and the same stop is shown again with the options as they are now.
TEST_P(DisplayClear, ReleasedShowsTheSameStopAgain) {
    const bool speech = GetParam();
    startTape(speech);
    writeTape(8, "one,0,0\r\n");
    setFrom(2);
    control_.Check1_Click(true);
    panel_.lateNightOn = true;
    forget();

    control_.Check1_Click(false);

    ASSERT_GE(journal_.size(), 2);
    EXPECT_EQ(journal_.first(), speech ? "unlockInput tape on" : "unlockInput tape off");
    EXPECT_EQ(journal_[1], "resumeClock");
    EXPECT_EQ(journal_.last(), "setChimei S2");
    EXPECT_FALSE(panel_.inputLocked);
    EXPECT_TRUE(board_.clockRunning);
    EXPECT_EQ(fares_.DataPos, 1);
    // The stop display writes from the start section on, so a cell before it stays dark.
    EXPECT_EQ(board_.cells[1], "dark");
    for (int i = 2; i <= Cells; ++i) {
        const int fare = fareOf(2, i);
        EXPECT_EQ(board_.cells[i], QString::number(2 * fare)) << "cell " << i;
    }
    EXPECT_TRUE(sound_.plays.empty());
}

INSTANTIATE_TEST_SUITE_P(Speech, DisplayClear, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Available" : "Unavailable");
});

// ---- Announcement buttons ------------------------------------------------------------------

struct TapeCase {
    const char* name;
    QByteArray tape;        // the route's announcement file
    const char* presses;    // N for 送り, B for 戻し
    std::vector<int> rows;  // the row shown after each press
};

void PrintTo(const TapeCase& c, std::ostream* out) { *out << c.name; }

const TapeCase kTapeCases[] = {
    {"NextStepsWhenTheSentenceReachedAsks", "a,0,0\r\nb,1,0\r\nc,1,0\r\n", "NNN", {1, 2, 3}},
    // The position stays on the last sentence, whose flag is tested again.
    {"NextAtTheLastSentenceStepsAgainOnItsFlag", "a,1,0\r\n", "NNN", {2, 3, 4}},
    {"BackStepsBackOnTheFlagOfTheSentenceReached",
     "a,0,0\r\nb,1,0\r\nc,1,0\r\n",
     "NNNB",
     {1, 2, 3, 2}},
    {"BackAtTheFirstSentenceTestsItsFlagAgain", "a,1,0\r\nb,0,0\r\n", "NBB", {2, 1, 1}},
    {"SentencesWithoutTheFlagNeverStep", "a,0,0\r\nb,2,0\r\n", "NNB", {1, 1, 1}},
};

class TapeButtons : public Stepping, public ::testing::WithParamInterface<TapeCase> {};

TEST_P(TapeButtons, StepTheFaresAlongWhenTheSentenceAsks) {
    const TapeCase& c = GetParam();
    startTape(true);
    writeTape(8, c.tape);
    setFrom(1);

    std::vector<int> rows;
    for (const char* p = c.presses; *p; ++p) {
        *p == 'N' ? control_.cmdTapeNext_Click() : control_.cmdTapeBack_Click();
        rows.push_back(fares_.DataPos + 1);
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(board_.cells[Cells], QString::number(fareOf(rows.back(), Cells)));
}

INSTANTIATE_TEST_SUITE_P(Cases, TapeButtons, ::testing::ValuesIn(kTapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
