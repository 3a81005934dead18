#include "reslib/widgets/rz3_dialogs.h"

#include <algorithm>
#include <array>

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/color_value.h"
#include "reslib/file_filter.h"

namespace {

// Qt keeps fewer custom colours than the table holds; the rest of the table is left alone.
constexpr int kShownCustomColors = 16;

QString firstSelected(const QFileDialog& dialog) {
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

// The table must hold at least 16 entries, as the indexing is not checked.
void showCustomColors(std::span<const uint32_t> table) {
    for (int i = 0; i < kShownCustomColors; ++i) {
        QColorDialog::setCustomColor(i, colorFromColorValue(table[i]));
    }
}

}  // namespace

QString Rz3FileDlg(QWidget* owner, int32_t /*flags*/, QStringView filter, QStringView initial,
                   QStringView title) {
    QFileDialog dialog(owner, title.toString());
    dialog.setObjectName(QStringLiteral("rz3FileDlg"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(fileDialogNameFilters(filter));
    // A bare name says nothing of its folder: the working folder is no place the box names.
    if (QDir::isAbsolutePath(initial.toString())) {
        const QFileInfo path(initial.toString());
        if (path.isDir()) {
            dialog.setDirectory(path.absoluteFilePath());
        } else if (path.isFile()) {
            dialog.selectFile(path.absoluteFilePath());
        } else if (path.absoluteDir().exists()) {
            // A file since moved or deleted: its folder is still where the operator looks.
            dialog.setDirectory(path.absolutePath());
        }
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return firstSelected(dialog);
}

QString Rz3FolderDlg(QWidget* owner, QStringView prompt, QStringView initial) {
    QFileDialog dialog(owner, prompt.toString());
    dialog.setObjectName(QStringLiteral("rz3FolderDlg"));
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    if (QDir::isAbsolutePath(initial.toString())) {
        const QFileInfo folder(initial.toString());
        if (folder.isDir()) dialog.setDirectory(folder.absoluteFilePath());
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return firstSelected(dialog);
}

int32_t Rz3ChooseColor(QWidget* owner, uint32_t& colour, std::span<uint32_t, 17> custColors) {
    // Remembers each slot's colour as Qt will receive it, so that edits can be told apart after
    // the dialog closes.
    std::array<QRgb, kShownCustomColors> shown{};
    std::transform(custColors.begin(), custColors.begin() + kShownCustomColors, shown.begin(),
                   rgbFromColorValue);
    // The slots must be filled before the dialog is built, or it could show colours left by an
    // earlier one.
    showCustomColors(custColors);

    QColorDialog dialog(colorFromColorValue(colour), owner);
    dialog.setObjectName(QStringLiteral("rz3ChooseColor"));
    dialog.setWindowTitle(QStringLiteral("色の設定"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) {
        // Qt's custom colours are shared by every colour dialog: drop the edits made here.
        showCustomColors(custColors);
        return 0;
    }
    colour = colorValueFromRgb(dialog.selectedColor().rgb());
    // Stops at 16, so the 17th entry stays as it came.
    for (int i = 0; i < kShownCustomColors; ++i) {
        // An entry the operator left alone keeps its stored value exactly, even one Qt
        // would write differently.
        const QRgb now = QColorDialog::customColor(i).rgb();
        // Both sides are in Qt's form, so a difference means an edit. A slot changed to pure red,
        // 0xFFFF0000 there, goes into the table as 0x000000FF.
        if (now != shown[i]) {
            custColors[i] = colorValueFromRgb(now);
        }
    }
    return 1;
}
