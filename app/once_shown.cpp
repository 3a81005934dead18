/*
 * Hands the window icon and the start of audio loading to runAfterFirstPaint, with the board and
 * the panel as the windows to wait for.
 */
#include "app/once_shown.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/after_first_paint.h"
#include "app/hakobe_system.h"
#include "board/board_icon.h"
#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "sound/audio_module.h"

void finishStartingOnceShown(HakobeSystem& system, AudioModule& audio) {
    // The work runs after this function has returned and holds audio by reference, so audio must
    // outlive it.
    runAfterFirstPaint(
        {&system.board(), &system.panel()},
        [&audio] {
            QApplication::setWindowIcon(QIcon(QPixmap::fromImage(drawBoardIcon(256))));
            audio.startLoading();
        },
        AudioModule::kLatestStartMs);
}
