// The route editor's menus and what its files do: open, save, CSV, the announcement file and
// the recent routes.
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoStack>

#include "editor/recent_files.h"
#include "editor/widgets/fare_dialog.h"
#include "editor/widgets/route_editor.h"
#include "editor/widgets/stops_model.h"
#include "editor/widgets/stops_view.h"

// Runs once model_ and document_ exist, since it takes the undo actions from the document's stack
// and connects AllColumns to the model. InsertRows, DeleteRows, MoveUp, MoveDown and AllColumns
// are filled in here and stay null before that.
void RouteEditor::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(QStringLiteral("新規(&N)"), QKeySequence::New, this, &RouteEditor::newFile);
    file->addAction(QStringLiteral("開く(&O)..."), QKeySequence::Open, this,
                    &RouteEditor::openClicked);
    // Kept in a member because showRecent() empties and refills this submenu each time the list
    // changes.
    recentMenu_ = file->addMenu(QStringLiteral("最近使ったファイル(&R)"));
    file->addAction(QStringLiteral("上書き保存(&S)"), QKeySequence::Save, this, &RouteEditor::save);
    file->addAction(QStringLiteral("名前を付けて保存(&A)..."), QKeySequence::SaveAs, this,
                    &RouteEditor::saveAs);
    file->addSeparator();
    file->addAction(QStringLiteral("CSV を読み込む(&I)..."), this, &RouteEditor::importCsvClicked);
    file->addAction(QStringLiteral("CSV に書き出す(&E)..."), this, &RouteEditor::exportCsvClicked);
    file->addAction(QStringLiteral("放送ファイルを開く..."), this, &RouteEditor::openTapeClicked);
    file->addSeparator();
    // Goes through QWidget::close(), so that the menu takes the same way out through closeEvent()
    // as the window's own close button.
    file->addAction(QStringLiteral("閉じる(&X)"), QKeySequence::Close, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    // An action made by the undo stack enables and disables itself as the stack changes and adds
    // the command's text to its caption, so nothing here has to keep it up to date.
    QAction* undo = document_.undoStack().createUndoAction(this, QStringLiteral("元に戻す"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = document_.undoStack().createRedoAction(this, QStringLiteral("やり直し"));
    // Both usual redo keys are named outright, so that each works whichever one the platform takes
    // as its standard.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    // Copy, paste and clear are the table's own keys, so that they never reach past a cell
    // being edited; the menu offers them for the mouse.
    edit->addAction(QStringLiteral("コピー(&C)\tCtrl+C"), this, &RouteEditor::copyCells);
    // The part after the tab is only shown in the shortcut column; it registers no key, unlike the
    // QKeySequence arguments used elsewhere.
    edit->addAction(QStringLiteral("貼り付け(&P)\tCtrl+V"), this, &RouteEditor::pasteCells);
    edit->addAction(QStringLiteral("消去(&D)\tDelete"), this, &RouteEditor::clearCells);
    edit->addSeparator();
    InsertRows = edit->addAction(QStringLiteral("行を挿入"), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                 this, &RouteEditor::insertRowsClicked);
    // Replaces the single key given above with the whole set, so Ctrl+Plus has to be listed again.
    // The Shift form serves keyboards where plus is typed with Shift.
    InsertRows->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
                              QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    DeleteRows = edit->addAction(QStringLiteral("行を削除"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
                                 this, &RouteEditor::deleteRowsClicked);
    MoveUp = edit->addAction(QStringLiteral("行を上へ"), QKeySequence(Qt::ALT | Qt::Key_Up), this,
                             [this] { moveRowsClicked(-1); });
    MoveDown = edit->addAction(QStringLiteral("行を下へ"), QKeySequence(Qt::ALT | Qt::Key_Down),
                               this, [this] { moveRowsClicked(1); });
    edit->addSeparator();
    edit->addAction(QStringLiteral("運賃を作成..."), this, &RouteEditor::openFareDialog);

    QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    AllColumns = view->addAction(QStringLiteral("全列を表示"));
    AllColumns->setCheckable(true);
    // The action starts unchecked and the model starts with allColumns_ false, so the two agree
    // without a first call.
    connect(AllColumns, &QAction::toggled, model_, &StopsModel::setAllColumns);

    QToolBar* tools = addToolBar(QStringLiteral("行"));
    // QMainWindow tells tool bars apart by object name when it saves and restores its state.
    tools->setObjectName(QStringLiteral("rows"));
    // These are the very actions of the menus, so a change to their enabled or checked state shows
    // in both places.
    tools->addAction(InsertRows);
    tools->addAction(DeleteRows);
    tools->addAction(MoveUp);
    tools->addAction(MoveDown);
    tools->addSeparator();
    tools->addAction(AllColumns);

    // Comes after recentMenu_ is set, as showRecent() uses it unchecked.
    showRecent(recent_files::load());
}

// Rebuilds the submenu from nothing, so the entries follow the order of `paths`. An empty list
// greys the submenu out.
void RouteEditor::showRecent(const QStringList& paths) {
    recentMenu_->clear();
    for (const QString& path : paths) {
        // The separators are changed for display only; the lambda holds its own copy of the path
        // as stored, since the loop's reference is gone by the time the entry is clicked.
        recentMenu_->addAction(QDir::toNativeSeparators(path), this,
                               [this, path] { openFile(path); });
    }
    recentMenu_->setEnabled(!paths.isEmpty());
}

// The stored list and the menu change together: the list that comes back is shown at once. With
// recentKept_ false neither is touched.
void RouteEditor::remember(const QString& path) {
    if (recentKept_) showRecent(recent_files::remember(path));
}

// True means the caller may replace or drop the document. After the answer Save the result is that
// of save(), so a failed write or a file chooser left without a choice also counts as no, and the
// changes stay.
bool RouteEditor::maySetAside() {
    if (!document_.isModified()) return true;
    const QString path = document_.farePath();
    // A route without a path is asked about as 無題, others by file name without the folder.
    switch (host_.askToSave(path.isEmpty() ? QStringLiteral("無題") : QFileInfo(path).fileName())) {
        case EditorHost::SaveAnswer::Save:
            return save();
        case EditorHost::SaveAnswer::Discard:
            return true;
        // Any answer other than Save or Discard keeps the changes.
        case EditorHost::SaveAnswer::Cancel:
        default:
            return false;
    }
}

// The question comes before document_.open(), while the old route is still there to be saved. Each
// failure returns before remember(), so a file that could not be opened does not enter the recent
// list.
bool RouteEditor::openFile(const QString& path) {
    if (!maySetAside()) return false;
    const FileOutcome outcome = document_.open(path);
    if (!outcome.ok) {
        host_.tell(outcome.message, MessageIcon::Error);
        return false;
    }
    remember(path);
    putCurrentAtFirstFare();
    // Told last, when the table already stands on the new route.
    tellNotes(outcome.notes);
    return true;
}

// Nothing is remembered, as there is no file yet; the focus goes to the table so that typing can
// start at once.
void RouteEditor::newFile() {
    if (!maySetAside()) return;
    document_.newRoute();
    stops_->setFocus();
}

// An empty path means that no file was chosen, and the document is then left alone. Unsaved
// changes are asked about later, in openFile(), so cancelling the chooser brings no question.
void RouteEditor::openClicked() {
    const QString path = host_.chooseFile(EditorHost::FileKind::Route, false, document_.farePath());
    if (!path.isEmpty()) openFile(path);
}

// A route without a path turns to saveAs(), whose result is passed on. maySetAside() relies on
// false for every way in which nothing was written.
bool RouteEditor::save() {
    if (document_.farePath().isEmpty()) return saveAs();
    const FileOutcome outcome = document_.save();
    if (!outcome.ok) {
        host_.tell(outcome.message, MessageIcon::Error);
        return false;
    }
    tellNotes(outcome.notes);
    return true;
}

// False both when no path was chosen and when writing failed; only the second is told to the
// person. The path is remembered after the write has succeeded.
bool RouteEditor::saveAs() {
    const QString path = host_.chooseFile(EditorHost::FileKind::Route, true, document_.farePath());
    if (path.isEmpty()) return false;
    const FileOutcome outcome = document_.saveAs(path);
    if (!outcome.ok) {
        host_.tell(outcome.message, MessageIcon::Error);
        return false;
    }
    remember(path);
    tellNotes(outcome.notes);
    return true;
}

// The CSV path is not remembered, because entries of the recent menu are handed to openFile(),
// which opens fare data files.
void RouteEditor::importCsvClicked() {
    const QString path = host_.chooseFile(EditorHost::FileKind::Csv, false, document_.farePath());
    if (path.isEmpty()) return;
    const FileOutcome outcome = document_.importCsv(path);
    if (!outcome.ok) {
        host_.tell(outcome.message, MessageIcon::Error);
        return;
    }
    // The import brings in other rows, so the current cell is placed anew, as after openFile().
    putCurrentAtFirstFare();
    tellNotes(outcome.notes);
}

// Writes a copy only: the current cell and the recent files are left as they are.
void RouteEditor::exportCsvClicked() {
    const QString path = host_.chooseFile(EditorHost::FileKind::Csv, true, document_.farePath());
    if (path.isEmpty()) return;
    const FileOutcome outcome = document_.exportCsv(path);
    if (!outcome.ok)
        host_.tell(outcome.message, MessageIcon::Error);
    else
        tellNotes(outcome.notes);
}

void RouteEditor::openTapeClicked() {
    // The chooser is given the present announcement file, or the fare file when there is none yet.
    // With a route opened and no announcement file, it therefore gets the route's path.
    const QString near =
        document_.tapePath().isEmpty() ? document_.farePath() : document_.tapePath();
    const QString path = host_.chooseFile(EditorHost::FileKind::Tape, false, near);
    if (path.isEmpty()) return;
    const FileOutcome outcome = document_.openTape(path);
    if (!outcome.ok)
        host_.tell(outcome.message, MessageIcon::Error);
    else
        tellNotes(outcome.notes);
}

// The dialog works from the document's records and is modal, so the rows cannot be edited in the
// window meanwhile. With no rows there are no stops to make fares for, and the person is told to
// add them first.
void RouteEditor::openFareDialog() {
    if (document_.rowCount() == 0) {
        host_.tell(QStringLiteral("停留所がありません。先に停留所の行を作ってください。"),
                   MessageIcon::Information);
        return;
    }
    FareDialog dialog(document_.records(), this);
    // Cancelling, or accepting with an empty preview, leaves the document untouched; otherwise all
    // records are exchanged in one call, not cell by cell.
    if (dialog.exec() == QDialog::Accepted && !dialog.preview().empty()) {
        document_.replaceAllRecords(dialog.preview(), QStringLiteral("運賃の作成"));
    }
}
