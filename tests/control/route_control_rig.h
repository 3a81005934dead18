#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

#include "control/fare_table.h"
#include "control/route_control.h"
#include "settings/plain_options.h"
#include "sound/mdl_s_tape.h"
#include "tests/control/fare_bytes.h"
#include "tests/support/recording_board_port.h"
#include "tests/support/recording_message_host.h"
#include "tests/support/recording_panel_port.h"
#include "tests/support/recording_problem_report.h"
#include "tests/support/recording_sound_player.h"
#include "tests/support/recording_speech_engine.h"
#include "tests/support/recording_tape_group.h"
#include "tests/support/recording_ui_pump.h"

// Route control with every port a recording fake, the fare and announcement files in a
// temporary folder, and a clock that stands at 9 April 2009, 10:11:12.
class RouteControlRig : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // No closing separator: route setting adds its own.
        options_.info.DataDirInfo = {dir_.path(), dir_.path()};
        options_.info.SoundInfo.SndRouteSet = QStringLiteral("routeset.wav");
        options_.info.SoundInfo.SndStepFile = QStringLiteral("step.wav");
        board_.journal = &journal_;
        panel_.journal = &journal_;
        sound_.journal = &journal_;
        pump_.journal = &journal_;
    }

    void writeFares(int route, const QByteArray& bytes) {
        fare_bytes::writeFile(dir_.filePath(QString::number(route) + ".hy3"), bytes);
    }
    void writeTape(int route, const QByteArray& lines) {
        fare_bytes::writeFile(dir_.filePath(QString::number(route) + "tp.csv"), lines);
    }

    // Starts the announcements with a voice, or without one as where speech is unavailable.
    void startTape(bool speechAvailable) {
        tape_.TapeInit([speechAvailable]() -> std::unique_ptr<SpeechEngine> {
            if (!speechAvailable) return nullptr;
            return std::make_unique<RecordingSpeechEngine>();
        });
    }

    // Enters route and section on the keypad page and presses its リセット.
    void setRoute(const QString& route, const QString& section) {
        panel_.route[1] = route;
        panel_.section[1] = section;
        control_.RouteSet(1);
    }

    // Forgets what the fakes have written so far; the board keeps what it shows.
    void forget() {
        board_.clearLog();
        panel_.log.clear();
        sound_.plays.clear();
        pump_.log.clear();
        messages_.shown.clear();
        journal_.clear();
    }

    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& box : messages_.shown) texts << box.text;
        return texts;
    }

    QTemporaryDir dir_;
    QStringList journal_;  // the calls of board, panel, sound and pump in one order
    FareTable fares_;
    PlainOptions options_;
    RecordingBoardPort board_;
    RecordingPanelPort panel_;
    RecordingSoundPlayer sound_;
    RecordingTapeGroup group_;
    RecordingProblemReport problems_;
    mdlS_Tape tape_{sound_, options_, group_, problems_};
    RecordingMessageHost messages_;
    RecordingUiPump pump_;
    QDateTime now_{QDate(2009, 4, 9), QTime(10, 11, 12)};
    RouteControl control_{{fares_, options_, board_, panel_, sound_, tape_, messages_, problems_,
                           pump_, [this] { return now_; }}};
};
