#pragma once

#include <QPointer>
#include <QWidget>

#include "editor/editor_ports.h"

// Real message boxes and file dialogs over the editor's window.
class QtEditorHost final : public EditorHost {
  public:
    void setOwner(QWidget* owner) { owner_ = owner; }

    void tell(const QString& text, MessageIcon icon) override;
    SaveAnswer askToSave(const QString& routeName) override;
    QString chooseFile(FileKind kind, bool forWriting, const QString& near) override;

  private:
    QPointer<QWidget> owner_;
};
