// The ticket preview page of the options dialog.

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "options/widgets/frm_option.h"
#include "options/widgets/option_button.h"
#include "options/widgets/page_parts.h"

using namespace option_pages;

// Builds a switch, a plug-in frame and a date frame, and leaves both frames hidden and disabled.
// The controls also serve as the store: SeiriPrevInfo reads the switch, the path field, the date
// buttons and Label10 directly. Other methods fill in the rest: SetPlgin writes List1 and
// txtPlginComment, and Command7_Click writes Label10.
void frmOption::buildTicketPage(QGroupBox* page) {
    auto* layout = new QVBoxLayout(page);
    chkUseSeiriPrev = new QCheckBox(QStringLiteral("整理券プレビュー機能を使用する"), page);
    layout->addWidget(chkUseSeiriPrev);

    Frame10 = new QGroupBox(QStringLiteral("整理券プラグイン設定"), page);
    auto* plugin = new QGridLayout(Frame10);
    Label2 = makeLabel(QStringLiteral("整理券プラグイン（整理券プレビューを使用しない場合は、"
                                      "何も入れないでください）："),
                       Frame10, true);
    plugin->addWidget(Label2, 0, 0, 1, 2);
    auto* pathLine = new QHBoxLayout;
    // Command1_Click writes a chosen path here only after SetPlgin has accepted the file.
    txtSeiriPlgDir = new QLineEdit(Frame10);
    Command1 = makeEllipsisButton(Frame10);
    Command11 = new QPushButton(QStringLiteral("×"), Frame10);
    Command11->setFixedWidth(26);
    pathLine->addWidget(txtSeiriPlgDir, 1);
    pathLine->addWidget(Command1);
    pathLine->addWidget(Command11);
    plugin->addLayout(pathLine, 1, 0, 1, 2);
    Label11 = makeLabel(QStringLiteral("上記プラグインのプロパティ："), Frame10);
    Label13 = makeLabel(QStringLiteral("上記プラグインの特記事項："), Frame10);
    List1 = new QListWidget(Frame10);
    txtPlginComment = new QPlainTextEdit(Frame10);
    txtPlginComment->setReadOnly(true);
    txtPlginComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPlginComment->setBackgroundRole(QPalette::Window);
    // The casts give the braced list one element type; with QListWidget* and QPlainTextEdit* side
    // by side it could not be deduced. The equal height keeps the two boxes level.
    for (QWidget* box : {static_cast<QWidget*>(List1), static_cast<QWidget*>(txtPlginComment)}) {
        box->setFixedHeight(96);
    }
    plugin->addWidget(Label11, 2, 0);
    plugin->addWidget(Label13, 2, 1);
    plugin->addWidget(List1, 3, 0);
    plugin->addWidget(txtPlginComment, 3, 1);
    layout->addWidget(Frame10);

    Frame7 = new QGroupBox(
        QStringLiteral("日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"),
        page);
    auto* date = new QGridLayout(Frame7);
    Option4[0] = makeOption(
        QStringLiteral("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"), Frame7);
    Option4[1] =
        makeOption(QStringLiteral("システムの日付を使用（系統設定した時点の日付を保持）"), Frame7);
    Option4[2] = makeOption(QStringLiteral("右記の日付に固定"), Frame7);
    Option4[0]->setChecked(true);
    OptionButton::group({Option4[0], Option4[1], Option4[2]});
    // This note explains Option4[1], so it sits indented in the row right below it.
    Label14 = makeNote(QStringLiteral("系統設定した際の日付が保持され、日付が途中で変わっても次回"
                                      "系統設定するまで整理券の日付変更を行いません。"),
                       Frame7);
    Label14->setContentsMargins(24, 0, 0, 0);
    // Label10 is where the fixed date is kept, as text. Command7_Click pads month and day to two
    // digits, so month 3 appears as 03.
    Label10 = new QLabel(Frame7);
    Label10->setFrameShape(QFrame::Panel);
    Label10->setFrameShadow(QFrame::Sunken);
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label10->setMargin(3);
    Label10->setMinimumWidth(96);
    Command7 = new QPushButton(QStringLiteral("日付選択..."), Frame7);
    date->addWidget(Option4[0], 0, 0, 1, 4);
    date->addWidget(Option4[1], 1, 0, 1, 4);
    date->addWidget(Label14, 2, 0, 1, 4);
    date->addWidget(Option4[2], 3, 0);
    date->addWidget(Label10, 3, 1);
    date->addWidget(Command7, 3, 2);
    date->setColumnStretch(3, 1);
    layout->addWidget(Frame7);
    for (QGroupBox* frame : {Frame10, Frame7}) {
        // Matches the unticked chkUseSeiriPrev. Hidden controls keep their values, so options can
        // be loaded and read while the frames are out of sight.
        frame->setVisible(false);
        frame->setEnabled(false);
    }
    layout->addStretch(1);
}
