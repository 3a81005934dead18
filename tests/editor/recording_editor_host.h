#pragma once

#include <QList>
#include <QString>

#include "editor/editor_ports.h"

// Answers the editor's questions as the test says and keeps what it was told.
class RecordingEditorHost final : public EditorHost {
  public:
    void tell(const QString& text, MessageIcon) override { told << text; }
    SaveAnswer askToSave(const QString& routeName) override {
        asked << routeName;
        return saveAnswer;
    }
    QString chooseFile(FileKind, bool, const QString&) override { return chosenFile; }

    QList<QString> told;
    QList<QString> asked;
    SaveAnswer saveAnswer = SaveAnswer::Cancel;
    QString chosenFile;
};
