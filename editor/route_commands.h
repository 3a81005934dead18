#pragma once

#include <vector>

#include <QString>
#include <QUndoCommand>

#include "control/fare_records.h"
#include "editor/tape_sentences.h"

class RouteDocument;

// The edits of a RouteDocument as undo commands. Each keeps the rows (or sentences) a range
// held before and after, so that undo gives back exactly what was there, bytes kept as read
// included.

class RowsCommand final : public QUndoCommand {
  public:
    RowsCommand(RouteDocument& document, int first, std::vector<FareRecord> before,
                std::vector<FareRecord> after, const QString& text);
    void redo() override;
    void undo() override;

  private:
    RouteDocument& document_;
    int first_;
    std::vector<FareRecord> before_;
    std::vector<FareRecord> after_;
};

class SentencesCommand final : public QUndoCommand {
  public:
    SentencesCommand(RouteDocument& document, int first, std::vector<TapeSentence> before,
                     std::vector<TapeSentence> after, const QString& text);
    void redo() override;
    void undo() override;

  private:
    RouteDocument& document_;
    int first_;
    std::vector<TapeSentence> before_;
    std::vector<TapeSentence> after_;
};

// Another announcement file for the route: its sentences, encoding and path together.
class TapeFileCommand final : public QUndoCommand {
  public:
    TapeFileCommand(RouteDocument& document, TapeText tape, QString path);
    void redo() override;
    void undo() override;

  private:
    RouteDocument& document_;
    TapeText tape_;
    QString path_;
};
