// The route editor's window driven by keys as a person at a spreadsheet would drive it: the
// keyboard contract, pastes, the board beside the table and the question at closing.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/fare_file.h"
#include "editor/board_stop.h"
#include "editor/route_cells.h"
#include "editor/widgets/board_view.h"
#include "editor/widgets/fare_dialog.h"
#include "editor/widgets/route_editor.h"
#include "editor/widgets/stops_model.h"
#include "editor/widgets/stops_view.h"
#include "settings/plain_options.h"
#include "stopname/widgets/chimei_ctl_a.h"
#include "tests/editor/editor_files.h"
#include "tests/editor/recording_editor_host.h"

using editor_files::bytesOf;
using route_cells::columnOfCol;

// Lets the answer be a column of a data table below: QTest keeps cells as QVariant, and this macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(EditorHost::SaveAnswer)

namespace {

// Each key goes where the keyboard focus is at that moment, as a real key does: the table
// until typing opens a cell's editor, then the editor.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // focusWidget() is null while no window of the program is active, so a test must wait for its
    // window to become active before it presses keys.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

// A key per character, as an input method hands over what it composed.
void type(const QString& text) {
    // Goes by characters and not by UTF-16 units. 𠮷 takes two units; sent one by one, they would
    // arrive as two broken halves. For such a pair, i skips the second unit.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        // ASCII characters have key codes, so QTest can press them as real keys. The others go out
        // below as events that carry only their text.
        if (character[0].unicode() < 0x80) {
            QTest::keyClicks(QApplication::focusWidget(), character);
            continue;
        }
        QKeyEvent pressed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        // The focus is looked up again for the release, since the press of the first character may
        // open a cell's editor and move the focus there.
        QApplication::sendEvent(QApplication::focusWidget(), &pressed);
        QKeyEvent released(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(QApplication::focusWidget(), &released);
    }
}

// A window with its own scratch folder, so a test can save without touching the samples or another
// test's files. It is shown but has no route yet; the tests call openFile themselves, as some need
// the file's bytes first.
struct OpenEditor {
    QTemporaryDir scratch;
    QString fare;
    RecordingEditorHost host;
    PlainOptions options;
    // host and options are declared above editor, so they are built before this initialiser uses
    // them and destroyed only after the window is gone.
    RouteEditor editor{host, options};

    explicit OpenEditor(const char* route = "24.hy3") {
        fare = editor_files::copySamples(scratch) + "/fare/" + route;
        editor.show();
    }
};

}  // namespace

// QTest runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row.
class RouteEditorTest : public QObject {
    Q_OBJECT

  private slots:
    // Sends the standard locations for settings and data to test folders, so a run neither reads
    // nor changes those of the person running it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aFareTypedByKeysIsSavedByCtrlSAndUndoneByCtrlZ() {
        OpenEditor e;
        const QByteArray before = bytesOf(e.fare);
        QVERIFY(e.editor.openFile(e.fare));
        QVERIFY(QTest::qWaitForWindowActive(&e.editor));
        // After opening, the table has the focus and the first fare is current, so typing can
        // start without a click. The key presses below count from this cell.
        QCOMPARE(QApplication::focusWidget(), &e.editor.stops());
        QCOMPARE(e.editor.stops().currentIndex(), e.editor.stopsModel().index(0, columnOfCol(1)));
        QVERIFY(e.editor.windowTitle().contains("24.hy3"));
        QVERIFY(!e.editor.isWindowModified());

        // From row 0 and Col(1), three times down and once right leads to row 3 and Col(2).
        for (int i = 0; i < 3; ++i) press(Qt::Key_Down);
        press(Qt::Key_Right);
        type("230");
        press(Qt::Key_Return);
        // Enter moves down.
        QCOMPARE(e.editor.stops().currentIndex(), e.editor.stopsModel().index(4, columnOfCol(2)));
        QVERIFY(e.editor.isWindowModified());
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!e.editor.isWindowModified());

        FareFileContents read;
        QCOMPARE(readFareFile(e.fare, 1, read).status, FareLoadResult::Loaded);
        // The braces give the literal the type of the field, since QCOMPARE wants both sides to be
        // of one type.
        QCOMPARE(read.rows[3].Col(2), int16_t{230});

        // The undo comes after the save, so the document counts as changed again and the second
        // Ctrl+S really writes the old bytes.
        press(Qt::Key_Z, Qt::ControlModifier);
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(bytesOf(e.fare), before);
        QVERIFY(e.host.told.isEmpty());
    }

    void tabMovesRightAndTypingReplacesTheCell() {
        OpenEditor e;
        QVERIFY(e.editor.openFile(e.fare));
        QVERIFY(QTest::qWaitForWindowActive(&e.editor));
        type("5");
        // Tab takes over what was typed and moves to the cell on the right.
        press(Qt::Key_Tab);
        QCOMPARE(e.editor.document().cellText(0, columnOfCol(1)), QString("5"));
        QCOMPARE(e.editor.stops().currentIndex(), e.editor.stopsModel().index(0, columnOfCol(2)));
        // From Col(2), three steps left pass Col(1) and the ticket number and reach the name.
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        press(Qt::Key_F2);
        // F2 opens the editor with its text selected. End drops that selection and goes behind the
        // text; without it the typed 前 would replace the name.
        press(Qt::Key_End);
        type("前");
        press(Qt::Key_Return);
        QVERIFY2(e.editor.document().cellText(0, route_cells::kNameColumn).endsWith("前"),
                 "F2 keeps the name and adds to it");
    }

    void aNameTheCodePageCannotHoldIsRefusedInTheCellEditor() {
        OpenEditor e;
        QVERIFY(e.editor.openFile(e.fare));
        QVERIFY(QTest::qWaitForWindowActive(&e.editor));
        const QString before = e.editor.document().cellText(1, route_cells::kNameColumn);
        e.editor.stops().setCurrentIndex(e.editor.stopsModel().index(1, route_cells::kNameColumn));
        // 𠮷 lies outside Shift-JIS and is a surrogate pair, so this also tries out the pair
        // handling in type().
        type("𠮷野家前");
        press(Qt::Key_Return);
        QCOMPARE(e.host.told.size(), 1);
        // The window passes on the reason that the cell rules give, word for word and only once.
        QCOMPARE(e.host.told[0], *route_cells::nameRefusal(u"𠮷野家前"));
        // The editor stays open after the refusal, so the person can correct the name instead of
        // typing it again. Escape then gives it up, and the document must not count as changed.
        QVERIFY2(QApplication::focusWidget() != &e.editor.stops(), "still in the cell editor");
        press(Qt::Key_Escape);
        QCOMPARE(e.editor.document().cellText(1, route_cells::kNameColumn), before);
        QVERIFY(!e.editor.document().isModified());
    }

    void aPastedBlockLandsInItsCellsAndOnePastTheEdgeChangesNothing_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lands");
        QTest::newRow("2 x 3 among the fares") << 2 << columnOfCol(3) << "1\t2\t3\r\n4\t5\t6\r\n"
                                               << true;
        QTest::newRow("name and ticket") << 0 << 0 << "始発\t1\n" << true;
        // Row -1 stands for the last row, whose number is known only once the route is open.
        QTest::newRow("past the last row") << -1 << columnOfCol(1) << "1\n2\n" << false;
        // kColumnCount - 1 is the last column, so the second of the two cells has no place to go.
        QTest::newRow("past the last column")
            << 0 << route_cells::kColumnCount - 1 << "1\t2" << false;
        QTest::newRow("a cell that is no number") << 0 << columnOfCol(1) << "1\tx" << false;
    }

    void aPastedBlockLandsInItsCellsAndOnePastTheEdgeChangesNothing() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, lands);
        OpenEditor e;
        QVERIFY(e.editor.openFile(e.fare));
        QVERIFY(QTest::qWaitForWindowActive(&e.editor));
        RouteDocument& document = e.editor.document();
        if (row < 0) row = document.rowCount() - 1;
        e.editor.AllColumns->setChecked(true);
        const QByteArray before = document.fareBytes();
        // Only one cell is selected; the size of the block comes from the text on the clipboard,
        // not from the selection.
        e.editor.stops().selectBlock({row, column, 1, 1});
        QApplication::clipboard()->setText(text);
        press(Qt::Key_V, Qt::ControlModifier);

        // A refused block must leave no trace: same bytes, no undo step, and exactly one message
        // to the person.
        if (!lands) {
            QCOMPARE(document.fareBytes(), before);
            QCOMPARE(document.undoStack().count(), 0);
            QCOMPARE(e.host.told.size(), 1);
            return;
        }
        QVERIFY(e.host.told.isEmpty());
        // Takes the text apart independently of the document's own parser. Trimming removes the
        // last line end, which would give an extra empty line, and further down the \r left at the
        // end of each line.
        QStringList lines = text.trimmed().split('\n');
        for (int r = 0; r < lines.size(); ++r) {
            const QStringList cells = lines[r].trimmed().split('\t');
            for (int c = 0; c < cells.size(); ++c) {
                QCOMPARE(document.cellText(row + r, column + c), cells[c]);
            }
        }
        // A single Ctrl+Z has to take back the whole block.
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.fareBytes(), before);
    }

    void deleteClearsTheSelectionAndCopyGivesTabSeparatedText() {
        OpenEditor e;
        QVERIFY(e.editor.openFile(e.fare));
        QVERIFY(QTest::qWaitForWindowActive(&e.editor));
        // Two rows and two columns, from row 1 and Col(1).
        e.editor.stops().selectBlock({1, columnOfCol(1), 2, 2});
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 e.editor.document().copyText({1, columnOfCol(1), 2, 2}));
        press(Qt::Key_Delete);
        // Cleared fares read as "0" and not as empty cells.
        for (int r = 1; r <= 2; ++r) {
            for (int k = 1; k <= 2; ++k) {
                QCOMPARE(e.editor.document().cellText(r, columnOfCol(k)), QString("0"));
            }
        }
    }

    void rowsAreInsertedMovedAndDeletedByKeys() {
        OpenEditor e;
        QVERIFY(e.editor.openFile(e.fare));
        QVERIFY(QTest::qWaitForWindowActive(&e.editor));
        RouteDocument& document = e.editor.document();
        const int rows = document.rowCount();
        const QString second = document.cellText(1, 0);
        e.editor.stops().selectBlock({1, 0, 1, 1});
        // The new row goes in above the selected one, so the old row 1 is found at row 2.
        e.editor.InsertRows->trigger();
        QCOMPARE(document.rowCount(), rows + 1);
        QCOMPARE(document.cellText(2, 0), second);
        e.editor.stops().selectBlock({2, 0, 1, 1});
        // The stop at row 2 changes places with the empty row above it.
        e.editor.MoveUp->trigger();
        QCOMPARE(document.cellText(1, 0), second);
        // The moved row stays selected.
        QCOMPARE(e.editor.stops().currentIndex().row(), 1);
        // Works on the selection that followed the move, so it deletes the moved stop. The empty
        // row is what remains at row 1; had the selection stayed at row 2, the empty row would be
        // gone and the name still there.
        e.editor.DeleteRows->trigger();
        QCOMPARE(document.rowCount(), rows);
        QCOMPARE(document.cellText(1, 0), QString());
    }

    void theBoardShowsTheSelectedStopAsTheStopDisplaySendsIt_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("lateNight");
        QTest::newRow("first stop") << 0 << false;
        QTest::newRow("fourth stop") << 3 << false;
        QTest::newRow("fourth stop, late night") << 3 << true;
        // -1 again stands for the last row of the opened route.
        QTest::newRow("last stop") << -1 << false;
    }

    void theBoardShowsTheSelectedStopAsTheStopDisplaySendsIt() {
        QFETCH(int, row);
        QFETCH(bool, lateNight);
        OpenEditor e("123.hy3");
        QVERIFY(e.editor.openFile(e.fare));
        RouteDocument& document = e.editor.document();
        if (row < 0) row = document.rowCount() - 1;
        // Another stop first, so that the board has to follow the selection.
        e.editor.stops().selectBlock({row == 0 ? 1 : 0, 3, 1, 1});
        // Late night is set while the other stop is still selected, so the board must also apply
        // it to the stop selected afterwards.
        e.editor.boardView().setLateNight(lateNight);
        e.editor.stops().selectBlock({row, 3, 1, 1});

        // Builds the same request as the board view should, with the route text taken from the
        // file name 123.hy3. The values expected therefore come from boardStop(), whose rules have
        // tests of their own.
        BoardStopRequest request;
        request.row = row;
        request.lateNight = lateNight;
        request.routeText = "123";
        const BoardStop expected = boardStop(document.records(), request, e.options);
        Form1& board = e.editor.boardView().board();
        for (int i = 1; i <= 40; ++i) {
            // A copy of the cell's own model gets the expected value, and the texts shown are
            // compared. The cell's other settings are thus the same on both sides, and only the
            // value can differ. Degit counts from 1, cells from 0.
            DegitModel shown = board.Degit[i]->model();
            shown.setValue(expected.cells[static_cast<size_t>(i - 1)]);
            QCOMPARE(board.Degit[i]->model().shownText(), shown.shownText());
        }
        QCOMPARE(e.editor.boardView().chimei().Chimei(), expected.chimei);
        // Keeps the comparison above from passing on two empty names: the expected name may be
        // empty only when an error stopped the board before it.
        QVERIFY(!expected.chimei.isEmpty() || expected.error);
    }

    void faresMadeFromDistancesAndBandsShowOnTheBoardAsTheBandsSay() {
        RecordingEditorHost host;
        PlainOptions options;
        RouteEditor editor(host, options);
        editor.show();
        RouteDocument& document = editor.document();
        // No file is opened: the rows go straight into the empty document of a new window.
        QVERIFY(!document.insertRows(0, 4));
        // Names of whole characters, as the check asks of the strip.
        const QStringList names{"駅前", "本町", "市役所", "終点"};
        for (int r = 0; r < 4; ++r) {
            QVERIFY(!document.setCell(r, route_cells::kNameColumn, names[r]));
            QVERIFY(!document.setCell(r, route_cells::kSeiriColumn, QString::number(r + 1)));
        }
        // Taken after the names and tickets are set, so the undo at the end must remove the fares
        // and keep these.
        const QByteArray before = document.fareBytes();
        const QStringList km{"0", "1.5", "3.0", "4.5"};
        const QList<QPair<QString, QString>> bands{{"2", "170"}, {"4.0", "210"}, {"10", "250"}};
        // openFareDialog() does not return while its dialog is open, so the input is queued
        // beforehand and runs inside the dialog's own event loop. The captured references stay
        // valid, because the call returns before these variables go out of scope.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FareDialog*>(QApplication::activeModalWidget());
            // Without the dialog nothing is filled in or applied, and the comparison of fares
            // below then fails.
            if (dialog == nullptr) return;
            for (int r = 0; r < km.size(); ++r) {
                // Column 1 takes the distance from the first stop. The table takes ownership of
                // the item.
                dialog->Distances->setItem(r, 1, new QTableWidgetItem(km[r]));
            }
            for (int b = 0; b < bands.size(); ++b) {
                dialog->Bands->setItem(b, 0, new QTableWidgetItem(bands[b].first));
                dialog->Bands->setItem(b, 1, new QTableWidgetItem(bands[b].second));
            }
            dialog->PreviewButton->click();
            dialog->ApplyButton->click();
        });
        editor.openFareDialog();

        // From stop i to stop r, (r - i) × 1.5 km: 170 yen up to 2 km, 210 to 4, 250 beyond.
        const int expected[4][4] = {
            {0, -1, -1, -1}, {170, 0, -1, -1}, {210, 170, 0, -1}, {250, 210, 170, 0}};
        for (int r = 0; r < 4; ++r) {
            BoardStopRequest request;
            request.row = r;
            const BoardStop stop = boardStop(document.records(), request, options);
            for (int k = 1; k <= 4; ++k) {
                // Read through boardStop() and not from the records, so the fares are checked as
                // they reach the cells. At the last stop the rides are 4.5, 3.0, 1.5 and 0 km,
                // which gives 250, 210, 170 and 0.
                QCOMPARE(valueText(stop.cells[static_cast<size_t>(k - 1)]),
                         QString::number(expected[r][k - 1]));
            }
        }
        QStringList problems;
        for (const FareFinding& finding : document.check().problems) problems << finding.what;
        // The findings are joined into the failure message, so a failing run shows which rule the
        // generated route breaks.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        document.undoStack().undo();
        QCOMPARE(document.fareBytes(), before);
    }

    void closingWithUnsavedChangesAsks_data() {
        QTest::addColumn<EditorHost::SaveAnswer>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        // Only saving writes the file. Discarding closes without writing, and cancelling does
        // neither and leaves the window open.
        QTest::newRow("保存") << EditorHost::SaveAnswer::Save << true << true;
        QTest::newRow("破棄") << EditorHost::SaveAnswer::Discard << true << false;
        QTest::newRow("キャンセル") << EditorHost::SaveAnswer::Cancel << false << false;
    }

    void closingWithUnsavedChangesAsks() {
        QFETCH(EditorHost::SaveAnswer, answer);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        OpenEditor e;
        const QByteArray before = bytesOf(e.fare);
        QVERIFY(e.editor.openFile(e.fare));
        QVERIFY2(e.editor.close(), "nothing to ask without changes");
        QVERIFY(e.host.asked.isEmpty());
        // The close just checked has hidden the window, so it is shown again for the close that
        // must ask.
        e.editor.show();
        QVERIFY(!e.editor.document().setCell(2, columnOfCol(1), "999"));
        // The host answers at once with this value, so no real message box opens and blocks the
        // run.
        e.host.saveAnswer = answer;
        QCOMPARE(e.editor.close(), closes);
        // Asked exactly once, with the file's name and without its folder.
        QCOMPARE(e.host.asked, QList<QString>{"24.hy3"});
        // The bytes differ from those at the start only if the edit was written, so one comparison
        // covers the three answers.
        QCOMPARE(bytesOf(e.fare) != before, written);
        QCOMPARE(e.editor.isVisible(), !closes);
    }
};

QTEST_MAIN(RouteEditorTest)
#include "route_editor_test.moc"
