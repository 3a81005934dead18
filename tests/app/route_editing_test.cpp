// "路線データを編集..." on the board's context menu: the route editor on the route in use,
// its 試聴 through the simulator's voice.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "editor/widgets/board_view.h"
#include "editor/widgets/route_editor.h"
#include "editor/widgets/sentences_tab.h"
#include "stopname/widgets/chimei_ctl_a.h"
#include "tests/app/hakobe_fixture.h"

class RouteEditingTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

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
        QCOMPARE(QFileInfo(editor->document().farePath()), QFileInfo(f.farePath("123.hy3")));
        QCOMPARE(editor->document().rowCount(), 4);
        QCOMPARE(editor->document().sentenceCount(), 1);

        SentencesTab& sentences = editor->sentences();
        sentences.table().setCurrentIndex(sentences.table().model()->index(0, 0));
        QVERIFY(sentences.Command[4]->isEnabled());
        f.voice->calls.clear();
        sentences.Command[4]->click();
        QVERIFY2(f.voice->calls.join('|').contains("次は"), qPrintable(f.voice->calls.join('|')));
    }

    void theEditorsBoardTakesTheLookOfTheSimulatorsBoard() {
        HakobeFixture f;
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

    void theSimulatorsExitAsksAboutARouteBeingEdited() {
        HakobeFixture f;
        f.writeRoute(123, 4);
        f.setRoute("123", "1");
        f.board().EditRouteAction()->trigger();
        RouteEditor* editor = f.system().routeEditing().editor();
        QVERIFY(!editor->document().setCell(1, 2, "5"));
        f.messages.answerWith(MessageAnswer::Yes);
        // The editor's own question has real buttons; キャンセル is its answer to Escape.
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        QVERIFY(!f.system().requestExit());
        QCOMPARE(f.quitCalls, 0);
        QVERIFY(editor->document().isModified());
    }
};

QTEST_MAIN(RouteEditingTest)
#include "route_editing_test.moc"
