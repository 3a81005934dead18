#pragma once

#include <QString>

#include "platform/platform_ports.h"

// What the editor's window asks of the person in front of it: boxes and file choices. The
// program shows real dialogs; the tests answer with a recording fake.
class EditorHost {
  public:
    enum class SaveAnswer { Save, Discard, Cancel };
    enum class FileKind { Route, Csv, Tape };

    virtual ~EditorHost() = default;
    virtual void tell(const QString& text, MessageIcon icon) = 0;
    // Unsaved changes to `routeName` are about to go: 保存, 破棄 or キャンセル.
    virtual SaveAnswer askToSave(const QString& routeName) = 0;
    // A file to read or, when `forWriting`, to write; empty when the choice was cancelled.
    virtual QString chooseFile(FileKind kind, bool forWriting, const QString& near) = 0;
};
