#pragma once

#include <array>
#include <type_traits>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "options/widgets/frm_option.h"
#include "options/widgets/option_button.h"
#include "settings/settings_records.h"
#include "stopname/widgets/chimei_ctl_a.h"
#include "tests/support/recording_message_host.h"
#include "tests/support/recording_panel_host.h"

// The options dialog over recording services: the messages it shows, the custom colours it
// shares and the folders it asks to open.
// The board's view comes from the user's configuration folder: a test reads Qt's test folder.
struct TestFolders {
    TestFolders() { QStandardPaths::setTestModeEnabled(true); }
};

struct DialogRig : TestFolders {
    RecordingMessageHost messages;
    CustColors custColors{};
    QStringList opened;
    // Whether the desktop has a launcher that opens the folder.
    bool opens = true;
    frmOption dialog{frmOption::Services{
        .messages = messages,
        .custColors = custColors,
        .openFolder =
            [this](const QString& folder) {
                opened << folder;
                return opens;
            },
        .trySpeak = {},
    }};
};

// The dialog with the windows SetProp works on: the board, its stop-name display and the
// control panel whose backlight buttons tell the state in force.
struct BoardRig : DialogRig {
    BoardRig() {
        board.setChimeiControl(chimei);
        dialog.attachBoard(board, *chimei, panel);
    }

    RecordingPanelHost host;
    Form1 board;
    ChimeiCtl_A* chimei = new ChimeiCtl_A(&board);
    frmCtl panel{host};
};

// Which of the frames lying on top of each other is in front: the one the centre of their
// common place shows.
template <std::size_t N>
int frontFrame(const std::array<QGroupBox*, N>& frames) {
    QWidget* place = frames[0]->parentWidget();
    QWidget* hit = place->childAt(frames[0]->geometry().center());
    for (; hit; hit = hit->parentWidget()) {
        for (std::size_t i = 0; i < N; ++i) {
            if (hit == frames[i]) return int(i);
        }
    }
    return -1;
}

// Clicks an option button on its indicator, where a click always lands whatever the width
// its layout gives it.
inline void clickOption(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

inline void clickBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// A record in which every field differs from the dialog's initial state and from the record
// defaults, each option group with exactly one selected.
inline OptionInfo richOptions() {
    return {
        .DataDirInfo = {.FareDataDir = QStringLiteral("/data/運賃"),
                        .TapeDataDir = QStringLiteral("/data/tape")},
        .PanelInfo =
            {
                .UseSeiriNumAuto = 1,
                .SeiriNumColorOff = 0x112233,
                .SeiriNumColorOn1 = 0x445566,
                .SeiriNumColorOn2 = 0x778899,
                .SeiriNumStyle = 11,
                .SeiriNumZeroPad = 2,
                .PanelAuto = 0,
                .PanelEach = -1,
                .PanelOffBuiltin = 0,
                .PanelOffUser = -1,
                .PanelOn1Builtin = 0,
                .PanelOn1User = -1,
                .PanelOn2Builtin = 0,
                .PanelOn2User = -1,
                .PanelOffFile = QStringLiteral("off.bmp"),
                .PanelOn1File = QStringLiteral("on1.gif"),
                .PanelOn2File = QStringLiteral("ｶﾞ.jpg"),
            },
        .DegitOptInfo =
            {
                .DegitBackColor = 0x010203,
                .DegitBaseForeColor = 0x040506,
                .DegitLitForeColor = 0x070809,
                .InfoOrderUse = 1,
                .InfoOrderCell = 39,
                .InfoOrderFromZero = 1,
                .InfoSeiriUse = 1,
                .InfoSeiriCell = 2,
                .InfoRouteUse = 1,
                .InfoRouteCell = 3,
                .InfoColUse = 1,
                .InfoColColumn = 149,
                .InfoColCell = 38,
            },
        .ChimeiOptInfo =
            {
                .ChimeiBackColor = 0xFF0000,
                .ChimeiForeColor = 0x00FF01,
                .ChimeiFontMode = 4,
                .ChimeiFontBold = 1,
            },
        .SoundInfo =
            {
                .SndRouteSet = QStringLiteral("route.wav"),
                .SndReset = QStringLiteral("reset.wav"),
                .SndStepAlways = 0,
                .SndStepByColumn = -1,
                .SndStepSync = -1,
                .SndStepAsync = 0,
                .SndStepFile = QStringLiteral("step.wav"),
                .SndStepColumn = 149,
                .SndStepFile1 = QStringLiteral("～1.wav"),
                .SndStepFile2 = QStringLiteral("step2.mp3"),
                .SndStepFile3 = QStringLiteral("step3.mid"),
                .SndTapeAlways = 0,
                .SndTapeByFlag = -1,
                .SndTapeSync = 0,
                .SndTapeAsync = -1,
                .SndTapeFile = QStringLiteral("tape.wav"),
                .SndTapeFile1 = QStringLiteral("tape1.wav"),
                .SndTapeFile2 = QStringLiteral("tape2.wav"),
                .SndTapeFile3 = QStringLiteral("tape3.wav"),
            },
        .SeiriPrevInfo =
            {
                .UseSeiriPrev = 1,
                .SeiriPlgPath = QStringLiteral("/plugins/p.4SP"),
                .DateModePrint = 0,
                .DateModeKeep = 0,
                .DateModeFixed = -1,
                .FixedDate = QStringLiteral("2024/02/29"),
            },
    };
}

// Every field as "Group.Field=value", so that a failed comparison names the fields that differ.
inline QStringList fieldTexts(const OptionInfo& info) {
    QStringList texts;
    OptionInfo::visit(info, [&texts](const char* group, const auto& record) {
        using Record = std::decay_t<decltype(record)>;
        Record::visit(record, [&](const char* name, const auto& field) {
            using Field = std::decay_t<decltype(field)>;
            QString value;
            if constexpr (std::is_same_v<Field, QString>) {
                value = u'"' + field + u'"';
            } else {
                value = QString::number(field);
            }
            texts
                << QStringLiteral("%1.%2=%3").arg(QLatin1String(group), QLatin1String(name), value);
        });
    });
    return texts;
}
