/*
 * Shows a text in a fixed-size modal box built on the stack, so the box and its child widgets are
 * gone when the call returns.
 */
#include "reslib/widgets/dlg110.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/cp932.h"

void Call_dlg110(QWidget* owner, int32_t /*style*/, QStringView text) {
    // Encoding and decoding again gives the text the same losses as a trip through a Shift-JIS
    // string.
    QString shown = cp932::decode(cp932::encodeLossy(text));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    // The customize hint drops the default title bar controls, so just the title and the close
    // button asked for here appear.
    QDialog box(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    box.setObjectName(QStringLiteral("dlg110"));
    box.setWindowTitle(QStringLiteral("バージョン情報"));
    box.setModal(true);

    auto* label = new QLabel(shown, &box);
    label->setObjectName(QStringLiteral("dlg110Text"));
    // Otherwise the label would guess the format and could take text with tags in it for rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto* layout = new QVBoxLayout(&box);
    layout->setContentsMargins(24, 20, 24, 14);
    layout->setSpacing(16);
    layout->addWidget(label);
    layout->addWidget(buttons);
    // The window follows the label's size, so longer texts get a larger box.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    box.exec();
}
