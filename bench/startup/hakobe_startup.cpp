// The simulator's start-up as its main does it, up to both windows shown and painted once,
// then the program ends: what an operator waits for before the board can be used. No settings
// file is read, so that nothing asks a question.
#include <QApplication>
#include <QWindow>

#include "app/hakobe_system.h"
#include "app/program_system.h"
#include "bench/startup/shown_clock.h"
#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "platform/widgets/japanese_face.h"
#include "platform/widgets/japanese_translations.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installJapaneseTranslations(app);
    preferJapaneseFace();
    QApplication::setQuitOnLastWindowClosed(false);

    ProgramSystem program({.settingsPath = {}, .quit = {}, .openFolder = {}});
    program.start();
    HakobeSystem& system = program.system();
    QWindow* board = system.board().windowHandle();
    QWindow* panel = system.panel().windowHandle();
    while (!board->isExposed() || !panel->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QCoreApplication::processEvents();
    printShownClock();
    return 0;
}
