/*
 * Undo commands that carry edits into a route document and back out. A range command holds what
 * the range contained before and after the edit: redo puts `after_` in place of `before_`, undo
 * does the reverse. Building one changes nothing; QUndoStack::push() calls redo() once, and that
 * first call applies the edit.
 */
#include "editor/route_commands.h"

#include "editor/route_document.h"

RowsCommand::RowsCommand(RouteDocument& document, int first, std::vector<FareRecord> before,
                         std::vector<FareRecord> after, const QString& text)
    : QUndoCommand(text),
      document_(document),
      first_(first),
      before_(std::move(before)),
      after_(std::move(after)) {}

void RowsCommand::redo() {
    // The count removed is the size of the side the document holds now: an edit that turns 2 rows
    // into 5 removes 2 here and 5 in undo().
    document_.replaceRows(first_, static_cast<int>(before_.size()), after_);
}

void RowsCommand::undo() {
    document_.replaceRows(first_, static_cast<int>(after_.size()), before_);
}

SentencesCommand::SentencesCommand(RouteDocument& document, int first,
                                   std::vector<TapeSentence> before,
                                   std::vector<TapeSentence> after, const QString& text)
    : QUndoCommand(text),
      document_(document),
      first_(first),
      before_(std::move(before)),
      after_(std::move(after)) {}

void SentencesCommand::redo() {
    document_.replaceSentences(first_, static_cast<int>(before_.size()), after_);
}

void SentencesCommand::undo() {
    document_.replaceSentences(first_, static_cast<int>(after_.size()), before_);
}

TapeFileCommand::TapeFileCommand(RouteDocument& document, TapeText tape, QString path)
    : QUndoCommand(QStringLiteral("放送ファイルを開く")),
      document_(document),
      tape_(std::move(tape)),
      path_(std::move(path)) {}

// The document and the command trade their announcement files, so one swap serves both ways.
void TapeFileCommand::redo() { document_.swapTape(tape_, path_); }

void TapeFileCommand::undo() { document_.swapTape(tape_, path_); }
