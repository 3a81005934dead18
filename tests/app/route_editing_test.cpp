// "路線データを編集..." on the board's context menu: the route editor on the route in use,
// its 試聴 through the simulator's voice.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "editor/route_cells.h"
#include "editor/widgets/board_view.h"
#include "editor/widgets/route_editor.h"
#include "editor/widgets/sentences_tab.h"
#include "editor/widgets/stops_view.h"
#include "stopname/widgets/chimei_ctl_a.h"
#include "tests/app/hakobe_fixture.h"

// Drives the board's menu action against a running fixture and looks at the editor window it
// opens. The tests follow the editor from an empty start, through the route in use and its spoken
// sentences, to the look of its board and the question asked at exit. Whatever the editor should
// pick up from the simulator, such as route, colours or options, is set before the action is
// triggered, and the editor is fetched from routeEditing() afterwards.
class RouteEditingTest : public QObject {
    Q_OBJECT

  private slots:
    // Sends Qt's standard locations to its test folders, so the runs leave the user's own settings
    // alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // With no route set, the action still opens a visible editor, on a document with no path and
    // no rows.
    void withoutARouteTheEditorStartsANewOne() {
        HakobeFixture f;
        QAction* item = f.board().EditRouteAction();
        QVERIFY(item != nullptr && item->isVisible());
        QCOMPARE(item->text(), QString("路線データを編集..."));
        item->trigger();
        RouteEditor* editor = f.system().routeEditing().editor();
        QVERIFY(editor != nullptr && editor->isVisible());
        QCOMPARE(editor->document().farePath(), QString());
        QCOMPARE(editor->document().rowCount(), 0);
    }

    void theRouteInUseOpensAndTryingASentenceSpeaksIt() {
        HakobeFixture f;
        f.writeRoute(123, 4);
        f.writeTape(123, {"\"次は、停2です。\",1,0"});
        f.setRoute("123", "1");
        f.board().EditRouteAction()->trigger();
        RouteEditor* editor = f.system().routeEditing().editor();
        QVERIFY(editor != nullptr);
        // Compared as files, so a different spelling of the same path doesn't matter.
        QCOMPARE(QFileInfo(editor->document().farePath()), QFileInfo(f.farePath("123.hy3")));
        QCOMPARE(editor->document().rowCount(), 4);
        QCOMPARE(editor->document().sentenceCount(), 1);

        SentencesTab& sentences = editor->sentences();
        // A sentence is selected first, and the button is checked to be enabled, because click()
        // on a disabled button does nothing.
        sentences.table().setCurrentIndex(sentences.table().model()->index(0, 0));
        QVERIFY(sentences.Command[4]->isEnabled());
        // Cleared so that only what the button causes is counted, not anything spoken while the
        // route was set.
        f.voice->calls.clear();
        sentences.Command[4]->click();
        QVERIFY2(f.voice->calls.join('|').contains("次は"), qPrintable(f.voice->calls.join('|')));
    }

    void theEditorsBoardTakesTheLookOfTheSimulatorsBoard() {
        HakobeFixture f;
        // Cell 7 and the strip are changed directly on the simulator's windows, so the editor has
        // to take the look from there. Cell 8 is left alone and compared with the simulator's own
        // value, which shows that the change to cell 7 is not spread over its neighbour.
        f.board().Degit[7]->setZeroMode(2);
        f.board().Degit[7]->setDegitForeColor(0x0000FF);
        f.system().chimei().SetForeColor(0x00FF00);
        f.board().EditRouteAction()->trigger();
        BoardView& view = f.system().routeEditing().editor()->boardView();
        QCOMPARE(view.board().Degit[7]->model().ZeroMode(), int16_t{2});
        QCOMPARE(view.board().Degit[7]->model().DegitForeColor(), uint32_t{0x0000FF});
        QCOMPARE(view.board().Degit[8]->model().ZeroMode(), f.board().Degit[8]->model().ZeroMode());
        QCOMPARE(view.chimei().ForeColor(), uint32_t{0x00FF00});
    }

    // Options away from the defaults, set in the options dialog: the editor opened from the
    // board shows the stop the simulator shows with the same pixels, labels and strip included.
    void theEditorsBoardShowsTheSimulatorsPixelsWithItsOptions() {
        HakobeFixture f;
        f.writeRoute(12, 5);
        f.editOptions([](OptionInfo& o) {
            // The three label colours are equal, so the labels look the same whichever backlight
            // state is in force.
            o.PanelInfo.SeiriNumColorOff = 0xFF4040;
            o.PanelInfo.SeiriNumColorOn1 = 0xFF4040;
            o.PanelInfo.SeiriNumColorOn2 = 0xFF4040;
            o.PanelInfo.SeiriNumStyle = 1;
            o.PanelInfo.SeiriNumZeroPad = 1;
            o.DegitOptInfo.DegitBackColor = 0x202020;
            o.DegitOptInfo.DegitLitForeColor = 0x40FF40;
            o.ChimeiOptInfo.ChimeiBackColor = 0x000040;
            o.ChimeiOptInfo.ChimeiForeColor = 0xFFFF00;
            o.ChimeiOptInfo.ChimeiFontBold = 1;
        });
        // The options were changed without opening the dialog, so SetProp is called by hand,
        // before the route is set and shown.
        f.system().options().SetProp();
        f.setRoute("12", "1");
        // From section 1 the first press reaches stop 2 and the second stop 3. DataPos counts from
        // 0, so it is 2 there, and it serves below as the editor's row index.
        f.click(f.panel().Command2[1]);
        f.click(f.panel().Command2[1]);
        f.board().EditRouteAction()->trigger();
        RouteEditor* editor = f.system().routeEditing().editor();
        QVERIFY(editor);
        editor->stops().selectBlock({f.fares().DataPos, route_cells::columnOfCol(1), 1, 1});
        // Keeps the event loop running, so that queued repaints are done before the windows are
        // grabbed.
        QTest::qWait(300);

        // Both pictures are brought to one format without alpha, so their pixel values can be
        // compared directly.
        const QImage simulator = f.board().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage view =
            editor->boardView().board().grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The pictures are saved before the comparison, to a fixed folder that outlives the test,
        // so they can be looked at after a failure. The next run overwrites them.
        const QString folder = QDir::temp().filePath(QStringLiteral("hakobe-route-editing"));
        QDir().mkpath(folder);
        simulator.save(QDir(folder).filePath(QStringLiteral("simulator.png")));
        view.save(QDir(folder).filePath(QStringLiteral("editor.png")));
        // The sizes must match first, as the loop reads both pictures at the same coordinates.
        QCOMPARE(view.size(), simulator.size());
        for (int y = 0; y < view.height(); ++y) {
            for (int x = 0; x < view.width(); ++x) {
                if (view.pixel(x, y) != simulator.pixel(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3 in the editor, %4 on the "
                                                    "board; pictures in %5")
                                         .arg(x)
                                         .arg(y)
                                         .arg(view.pixel(x, y), 0, 16)
                                         .arg(simulator.pixel(x, y), 0, 16)
                                         .arg(folder)));
                }
            }
        }
    }

    void theSimulatorsExitAsksAboutARouteBeingEdited() {
        HakobeFixture f;
        f.writeRoute(123, 4);
        f.setRoute("123", "1");
        f.board().EditRouteAction()->trigger();
        RouteEditor* editor = f.system().routeEditing().editor();
        // The edit has to be accepted, because it is what leaves the document modified and gives
        // the exit something to ask about.
        QVERIFY(!editor->document().setCell(1, 2, "5"));
        // Two questions are involved: the simulator's goes through the fixture's messages and gets
        // Yes, while the editor's is a real box. The key press for that box is queued now, since
        // requestExit() will be waiting inside it.
        f.messages.answerWith(MessageAnswer::Yes);
        // The editor's own question has real buttons; キャンセル is its answer to Escape.
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        // Yes to the simulator isn't enough: cancelling in the editor stops the exit, so quit is
        // never called and the edit is still there.
        QVERIFY(!f.system().requestExit());
        QCOMPARE(f.quitCalls, 0);
        QVERIFY(editor->document().isModified());
    }
};

QTEST_MAIN(RouteEditingTest)
#include "route_editing_test.moc"
