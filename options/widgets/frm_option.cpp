/*
 * Builds and runs the options dialog: six pages stacked in one grid cell, of which the raised one
 * is seen. The constructor makes the pages, connects the controls and then fills the lists, in
 * that order, because each step uses what the one before it made. Path texts enter through the
 * pickers or by typing; the pickers check a text before it reaches its box, and OK checks all the
 * path boxes again before SetProp runs and the dialog closes. Colours live in the buttons that
 * show them, and the handlers read them back from there.
 */
#include "options/widgets/frm_option.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QVBoxLayout>

#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "options/option_texts.h"
#include "options/widgets/colour_button.h"
#include "options/widgets/option_button.h"
#include "options/widgets/reading_table_dialog.h"
#include "platform/platform_ports.h"
#include "reslib/widgets/rz3_dialogs.h"
#include "settings/settings_records.h"

namespace {

// One size for all pages, so that raising another page does not change the size of the dialog,
// which its layout holds fixed.
constexpr QSize kPageSize(700, 540);

// The new state comes from the widget's present one and not from the check box that asks for it.
// The widget must therefore start in the state that fits its box, and each change of the box must
// call this once.
void invertEnabled(QWidget* widget) { widget->setEnabled(!widget->isEnabled()); }

// "1" to the last number.
QStringList numbersFromOne(int last) {
    QStringList numbers;
    numbers.reserve(last);
    for (int n = 1; n <= last; ++n) numbers.append(QString::number(n));
    return numbers;
}

// A caption as a message names its box: without the colon that leads to the box.
QString fieldName(QString caption) {
    // Only one full-width colon is taken off, and only at the end: "停名：" becomes "停名", and a
    // caption without one is returned as it is.
    if (caption.endsWith(QChar(u'：'))) caption.chop(1);
    return caption;
}

}  // namespace

frmOption::frmOption(Services services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)) {
    setWindowTitle(QStringLiteral("オプション"));
    setObjectName(QStringLiteral("frmOption"));
    setModal(true);

    buildPageButtons();
    auto* pages = new QWidget(this);
    auto* stack = new QGridLayout(pages);
    stack->setContentsMargins(0, 0, 0, 0);
    const char16_t* captions[] = {
        u"運賃データと放送用データ",
        u"パネルと整理券番号表示",
        u"デジタル部品と情報用数字",
        u"停名の設定",
        u"サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）",
        u"整理券プレビュー"};
    for (std::size_t i = 0; i < Frame1.size(); ++i) {
        Frame1[i] = new QGroupBox(QString::fromUtf16(captions[i]), pages);
        // Pages lie on top of each other; each hides the ones below it.
        Frame1[i]->setAutoFillBackground(true);
        stack->addWidget(Frame1[i], 0, 0);
    }
    pages->setFixedSize(kPageSize);
    buildFoldersPage(Frame1[0]);
    buildLabelsPage(Frame1[1]);
    buildDigitsPage(Frame1[2]);
    buildChimeiPage(Frame1[3]);
    buildSoundPage(Frame1[4]);
    buildTicketPage(Frame1[5]);
    // A widget created later lies above its earlier siblings, so without this the ticket page
    // would cover the first page on opening.
    Frame1[0]->raise();

    // In the order and look of the program's other dialogs.
    auto* okCancel = new QDialogButtonBox(this);
    Command4 = okCancel->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdCancel = okCancel->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    Command4->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : Option1) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* layout = new QGridLayout(this);
    layout->addLayout(buttons, 0, 0);
    layout->addWidget(pages, 0, 1);
    layout->addWidget(okCancel, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // All six pages must be built by now, since the connections take the control pointers that the
    // build functions set. Filling the lists comes last.
    connectControls();
    Form_Load();
}

frmOption::~frmOption() = default;

void frmOption::connectControls() {
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        // The signal also comes from a button that goes off, hence the test. Using toggled instead
        // of clicked lets allTextsStorable turn the page with setChecked. The index is captured by
        // value, because the lambda outlives the loop.
        connect(Option1[i], &QPushButton::toggled, this, [this, i](bool selected) {
            if (selected) Option1_Click(int(i));
        });
    }
    for (std::size_t i = 0; i < Option5.size(); ++i) {
        connect(Option5[i], &QAbstractButton::toggled, this, [this, i](bool selected) {
            if (selected) Option5_Click(int(i));
        });
    }
    // This signal comes when the state really changes, whether by the operator or from code, which
    // the handlers that invert a widget rely on.
    connect(Check1, &QCheckBox::stateChanged, this, &frmOption::Check1_Click);
    for (std::size_t i = 0; i < Check3.size(); ++i) {
        connect(Check3[i], &QCheckBox::stateChanged, this, [this, i] { Check3_Click(int(i)); });
    }
    for (std::size_t i = 0; i < Option3.size(); ++i) {
        connect(Option3[i], &QAbstractButton::toggled, this, [this, i](bool selected) {
            if (selected) Option3_Click(int(i));
        });
    }
    connect(chkUseSeiriPrev, &QCheckBox::stateChanged, this, &frmOption::chkUseSeiriPrev_Click);
    for (std::size_t i = 0; i < Command3.size(); ++i) {
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(int(i)); });
        connect(Command10[i], &QPushButton::clicked, this, [this, i] { Command10_Click(int(i)); });
    }
    connect(cmdYomi, &QPushButton::clicked, this, &frmOption::cmdYomi_Click);
    for (std::size_t i = 0; i < cmdSelectSound.size(); ++i) {
        if (!cmdSelectSound[i]) continue;  // there is no sound box 2
        connect(cmdSelectSound[i], &QPushButton::clicked, this,
                [this, i] { cmdSelectSound_Click(int(i)); });
    }
    for (std::size_t i = 0; i < Command6.size(); ++i) {
        connect(Command6[i], &QPushButton::clicked, this, [this, i] { Command6_Click(int(i)); });
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(int(i)); });
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(int(i)); });
    }
    for (std::size_t i = 0; i < Command9.size(); ++i) {
        connect(Command9[i], &QPushButton::clicked, this, [this, i] { Command9_Click(int(i)); });
    }
    connect(Command1, &QPushButton::clicked, this, &frmOption::Command1_Click);
    connect(Command11, &QPushButton::clicked, this, &frmOption::Command11_Click);
    connect(Command7, &QPushButton::clicked, this, &frmOption::Command7_Click);
    connect(Command4, &QPushButton::clicked, this, &frmOption::Command4_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOption::cmdCancel_Click);
    connectWarnings();
}

void frmOption::Form_Load() {
    S_Degit1->setDegitSize(0);
    S_Degit1->setValue(QStringLiteral("123"));
    // Each list is filled at once: item by item, every item would tell the list of its arrival.
    const QStringList toForty = numbersFromOne(40);
    // Entry 0 reads "1", so in these lists the number shown is the index plus one: index 39 is 40.
    // The fifth Combo4 list runs to 150 and is filled below with Combo1.
    for (int i = 0; i <= 3; ++i) {
        Combo4[i]->addItems(toForty);
        Combo4[i]->setCurrentIndex(0);
    }
    const QStringList toOneHundredFifty = numbersFromOne(150);
    for (QComboBox* list : {Combo1, Combo4[4]}) {
        list->addItems(toOneHundredFifty);
        list->setCurrentIndex(0);
    }
    AddComboItem();
    Label10->setText(fixedDateText(QDate::currentDate()));
}

// The dialog does not own these three objects. Until this has been called there is no panel to go
// by, and showEvent places the dialog by its own screen instead.
void frmOption::attachBoard(Form1& board, ChimeiCtl_A& chimei, frmCtl& panel) {
    board_ = &board;
    chimei_ = &chimei;
    panel_ = &panel;
}

void frmOption::applyModelDefaults(const ::PanelInfo& defaults) {
    // Check1_Click runs from here if this changes the box, and inverts Frame3 with it. If the box
    // already has the state wanted, no signal comes and the frame stays as it is.
    Check1->setCheckState(defaults.UseSeiriNumAuto != 0 ? Qt::Checked : Qt::Unchecked);
    Command5[0]->setBackColor(defaults.SeiriNumColorOff);
    Command5[1]->setBackColor(defaults.SeiriNumColorOn1);
    Command5[2]->setBackColor(defaults.SeiriNumColorOn2);
}

void frmOption::AddComboItem() {
    for (const QString& text : seiriNumStyleItems()) {
        Combo2->addItem(text);
    }
    Combo2->setCurrentIndex(0);
}

// Callers take an empty result as no folder chosen and leave their box alone.
QString frmOption::GetPathString(const QString& defaultPath) {
    return Rz3FolderDlg(this, QStringLiteral("フォルダーを選択してください"), defaultPath);
}

void frmOption::GetBtnColor(ColourButton& button) {
    // The picker starts from the button's colour and writes the choice into this local copy, so a
    // result of 0 leaves the button unchanged. The custom colours are held in services_, which
    // makes all colour buttons share one set.
    uint32_t colour = button.backColor();
    if (Rz3ChooseColor(this, colour, services_.custColors) != 0) {
        button.setBackColor(colour);
    }
}

// The other pages are not hidden, only covered, so their controls keep their values while another
// page is in front.
void frmOption::Option1_Click(int index) { Frame1[static_cast<std::size_t>(index)]->raise(); }

void frmOption::Option5_Click(int index) { Frame2[static_cast<std::size_t>(index)]->raise(); }

void frmOption::Check1_Click() { invertEnabled(Frame3); }

// Boxes and lists do not pair off one to one: box 0 switches its list and also box 4, box 3
// switches lists 3 and 4 together, and box 4 switches nothing here.
void frmOption::Check3_Click(int index) {
    switch (index) {
        case 0:
            invertEnabled(Combo4[0]);
            invertEnabled(Check3[4]);
            break;
        case 1:
        case 2:
            invertEnabled(Combo4[static_cast<std::size_t>(index)]);
            break;
        case 3:
            invertEnabled(Combo4[3]);
            invertEnabled(Combo4[4]);
            break;
        default:
            break;
    }
}

void frmOption::Option3_Click(int /*index*/) {
    // The first button alone decides, whichever button sent the signal: while it is on, the
    // picture frames are disabled and hidden; with another choice they come back.
    const bool each = !Option3[0]->isChecked();
    for (QGroupBox* frame : Frame6) {
        frame->setEnabled(each);
        frame->setVisible(each);
    }
}

void frmOption::chkUseSeiriPrev_Click() {
    // Read from the box and not inverted, so calling this twice does no harm. A partly checked box
    // would count as in use.
    const bool use = chkUseSeiriPrev->checkState() != Qt::Unchecked;
    for (QGroupBox* frame : {Frame10, Frame7}) {
        frame->setEnabled(use);
        frame->setVisible(use);
    }
}

void frmOption::Command3_Click(int index) {
    const QString folder = GetPathString(Text2[static_cast<std::size_t>(index)]->text());
    // The order matters: a cancelled picker returns without a message, and a folder that cannot be
    // stored is refused with one. In both cases the box keeps its old text.
    if (!folder.isEmpty() &&
        acceptStorable(folder, fieldName(Label3[static_cast<std::size_t>(index)]->text()))) {
        Text2[static_cast<std::size_t>(index)]->setText(folder);
    }
}

// Only an existing folder is handed to the file manager: a file named in the box would be
// opened, and so could be run. A desktop with no launcher opens nothing: the operator is told
// where the folder is, to open it by hand.
void frmOption::Command10_Click(int index) {
    const QString text = Text2[static_cast<std::size_t>(index)]->text();
    if (text.isEmpty() || !QFileInfo(text).isDir()) return;
    // With no opener supplied, or one that returns false, control falls through to the message
    // below.
    if (services_.openFolder && services_.openFolder(text)) return;
    services_.messages.show(folderNotOpenedMessage(QDir::toNativeSeparators(text)),
                            Command10[static_cast<std::size_t>(index)]->text(),
                            MessageIcon::Information, MessageButtons::Ok);
}

void frmOption::cmdYomi_Click() {
    // The folder is taken from the box as it reads now, so a folder just picked is used before OK
    // has been pressed.
    const QString folder = Text2[1]->text();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        services_.messages.show(QStringLiteral("放送用データのフォルダーを先に指定してください。"),
                                QStringLiteral("読みの辞書"), MessageIcon::Warning,
                                MessageButtons::Ok);
        return;
    }
    ReadingTableDialog dialog(readingFileIn(folder), services_.messages, services_.trySpeak, this);
    dialog.exec();
}

void frmOption::cmdSelectSound_Click(int index) {
    const QString path =
        Rz3FileDlg(this, 0, kSoundFilter, txtSelectSound[static_cast<std::size_t>(index)]->text(),
                   QStringLiteral("サウンドの選択"));
    // soundBoxName takes the same index as the box array, gap included, so the message names the
    // box whose button was pressed.
    if (!path.isEmpty() && acceptStorable(path, soundBoxName(index))) {
        txtSelectSound[static_cast<std::size_t>(index)]->setText(path);
    }
}

void frmOption::Command6_Click(int index) {
    const QString path =
        Rz3FileDlg(this, 0, kPictureFilter, txtSelectPanel[static_cast<std::size_t>(index)]->text(),
                   QStringLiteral("パネル画像の選択"));
    if (!path.isEmpty() &&
        acceptStorable(path, fieldName(Frame6[static_cast<std::size_t>(index)]->title()))) {
        txtSelectPanel[static_cast<std::size_t>(index)]->setText(path);
    }
}

void frmOption::Command5_Click(int index) {
    GetBtnColor(*Command5[static_cast<std::size_t>(index)]);
}

void frmOption::Command8_Click(int index) {
    GetBtnColor(*Command8[static_cast<std::size_t>(index)]);
    // All three colours are passed on whichever button was pressed, so the sample digits match the
    // buttons even after a cancelled pick. Button 0 is the background, 1 the base colour and 2 the
    // digit colour.
    S_Degit1->setBackColor(Command8[0]->backColor());
    S_Degit1->setBaseForeColor(Command8[1]->backColor());
    S_Degit1->setDegitForeColor(Command8[2]->backColor());
}

void frmOption::Command9_Click(int index) {
    GetBtnColor(*Command9[static_cast<std::size_t>(index)]);
}

void frmOption::Command4_Click() {
    // Checked before anything is taken over: on a refusal SetProp does not run and the dialog
    // stays open for the text to be changed.
    if (!allTextsStorable()) {
        return;
    }
    SetProp();
    accept();
}

void frmOption::showEvent(QShowEvent* event) {
    // A window brought back from the task bar is no new opening.
    if (!event->spontaneous()) {
        showPathWarnings();
        rememberShownState();
    }
    // Done at the first showing only, so a later opening does not move the dialog back to the
    // centre.
    if (!placed_) {
        placed_ = true;
        const QScreen* where = panel_ && panel_->screen() ? panel_->screen() : screen();
        if (where) {
            // The frame with its title bar is centred in the area left free by task bars, and move
            // takes the frame's corner. With a free area of 1920 by 1040 at the origin, a frame of
            // 860 by 600 goes to 530, 220.
            QRect frame = frameGeometry();
            frame.moveCenter(where->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

// Shows the message itself when it returns false, so callers need only stop. Only the first
// unstorable character is named; a second one shows up at the next try.
bool frmOption::acceptStorable(const QString& text, const QString& field) {
    const std::optional<char32_t> bad = firstUnstorableCharacter(text);
    if (!bad) {
        return true;
    }
    services_.messages.show(unstorableTextMessage(field, *bad), windowTitle(), MessageIcon::Warning,
                            MessageButtons::Ok);
    return false;
}

bool frmOption::allTextsStorable() {
    // Each box with the page (and sound frame) that shows it.
    struct NamedBox {
        QLineEdit* box;
        QString name;
        // The index into Option1 and so into Frame1 as well: 0 for folders, 1 for labels, 4 for
        // sounds and 5 for tickets. It must follow any change in the order of the pages.
        int page;
        OptionButton* frameSwitch = nullptr;
    };
    std::vector<NamedBox> boxes;
    for (std::size_t i = 0; i < Text2.size(); ++i) {
        boxes.push_back({Text2[i], fieldName(Label3[i]->text()), 0});
    }
    for (std::size_t i = 0; i < txtSelectPanel.size(); ++i) {
        boxes.push_back({txtSelectPanel[i], fieldName(Frame6[i]->title()), 1});
    }
    for (std::size_t i = 0; i < txtSelectSound.size(); ++i) {
        if (!txtSelectSound[i]) continue;
        // Boxes 0 and 1 need no frame switched; 3 to 6 are on the first sound frame and 7 to 10 on
        // the second. Box 5 thus gets Option5[0] and box 8 gets Option5[1].
        OptionButton* frame = i < 2 ? nullptr : i <= 6 && i >= 3 ? Option5[0] : Option5[1];
        boxes.push_back({txtSelectSound[i], soundBoxName(int(i)), 4, frame});
    }
    boxes.push_back({txtSeiriPlgDir, QStringLiteral("整理券プラグイン"), 5});
    // Stops at the first box refused, so the operator sees one message at a time and is taken to
    // the box it names.
    for (const NamedBox& named : boxes) {
        if (acceptStorable(named.box->text(), named.name)) {
            continue;
        }
        // Show the box that must change.
        Option1[static_cast<std::size_t>(named.page)]->setChecked(true);
        // Checking the button raises its frame through Option5_Click, just as a click would; if it
        // is already on, no signal comes.
        if (named.frameSwitch) {
            named.frameSwitch->setChecked(true);
        }
        // Focus goes to the box once its page and frame have been chosen, with the whole text
        // selected so that typing replaces it.
        named.box->setFocus();
        named.box->selectAll();
        return false;
    }
    return true;
}
