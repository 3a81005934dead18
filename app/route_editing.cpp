/*
 * Brings up the one editor window with the current voice and look, then decides whether its
 * contents must change.
 */
#include "app/route_editing.h"

#include <QFileInfo>

#include "editor/widgets/board_view.h"
#include "editor/widgets/qt_editor_host.h"
#include "editor/widgets/route_editor.h"

RouteEditing::RouteEditing(const OptionSource& options) : options_(options) {}

// Defined here, where QtEditorHost and RouteEditor are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
RouteEditing::~RouteEditing() = default;

void RouteEditing::open(const QString& farePath, std::function<void(const QString&)> speak,
                        const Form1& board, const ChimeiCtl_A& chimei) {
    if (!editor_) {
        host_ = std::make_unique<QtEditorHost>();
        editor_ = std::make_unique<RouteEditor>(*host_, options_);
        // Host and editor point at each other. The host is made first, and as the earlier member
        // it is destroyed last.
        host_->setOwner(editor_.get());
    }
    editor_->setSpeech(std::move(speak));
    editor_->boardView().takeLookOf(board, chimei);
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
    // The route already in the window stays as it is, edits and all.
    const QString open = editor_->document().farePath();
    // Compared as QFileInfo, not as strings, so that two spellings of one file's path can match.
    if (!farePath.isEmpty() && !open.isEmpty() && QFileInfo(open) == QFileInfo(farePath)) return;
    if (farePath.isEmpty()) {
        // An editor with neither a path nor rows is already a new route and is left alone.
        if (!open.isEmpty() || editor_->document().rowCount() > 0) editor_->newFile();
        return;
    }
    editor_->openFile(farePath);
}
