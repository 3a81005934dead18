/*
 * Puts the editor's messages, its save question and its file choices to the user in modal Qt
 * dialogs. Each call returns only once the dialog is closed, so the caller can act on the answer
 * at once. The dialogs share owner_ as their parent; it is a guarded pointer that turns null when
 * the window is destroyed, and a dialog then opens without a parent.
 */
#include "editor/widgets/qt_editor_host.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "platform/widgets/qt_message_host.h"

namespace {

const QString kTitle = QStringLiteral("路線データの編集");

}  // namespace

void QtEditorHost::tell(const QString& text, MessageIcon icon) {
    QMessageBox box(messageBoxIcon(icon), kTitle, text, QMessageBox::Ok, owner_);
    box.exec();
}

EditorHost::SaveAnswer QtEditorHost::askToSave(const QString& routeName) {
    QMessageBox box(QMessageBox::Question, kTitle,
                    QStringLiteral("%1 への変更を保存しますか？").arg(routeName),
                    QMessageBox::NoButton, owner_);
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("破棄"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and the box's close button count as cancelling, so neither discards changes.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

QString QtEditorHost::chooseFile(FileKind kind, bool forWriting, const QString& near) {
    QString filter;
    QString caption;
    switch (kind) {
        case FileKind::Route:
            filter = QStringLiteral("運賃データ (*.hy3)");
            caption = forWriting ? QStringLiteral("名前を付けて保存") : QStringLiteral("開く");
            break;
        case FileKind::Csv:
            filter = QStringLiteral("CSV (*.csv)");
            caption =
                forWriting ? QStringLiteral("CSV に書き出す") : QStringLiteral("CSV を読み込む");
            break;
        case FileKind::Tape:
            filter = QStringLiteral("放送ファイル (*tp.csv *Tp.csv *.csv)");
            // The caption is the same for reading and writing, unlike those of the other kinds.
            caption = QStringLiteral("放送ファイルを開く");
            break;
    }
    // A path such as C:/data/12.hy3 opens the dialog in C:/data; an empty one leaves the starting
    // folder to Qt.
    const QString folder = near.isEmpty() ? QString() : QFileInfo(near).absolutePath();
    // Both dialogs return an empty string when the user cancels.
    return forWriting ? QFileDialog::getSaveFileName(owner_, caption, folder, filter)
                      : QFileDialog::getOpenFileName(owner_, caption, folder, filter);
}
