// Creating the pages of the options dialog, each control with the caption and initial state
// the dialog starts with. The pages lie on top of each other; the page buttons raise one.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "board/widgets/s_degit.h"
#include "options/widgets/colour_button.h"
#include "options/widgets/frm_option.h"
#include "options/widgets/option_button.h"
#include "options/widgets/page_parts.h"

using namespace option_pages;

// Creates the six page buttons as children of the dialog; no layout receives them here. Their
// index is the page number, so the captions must stay in page order, from 0 for the data folders
// to 5 for the ticket preview.
void frmOption::buildPageButtons() {
    const char16_t* captions[] = {u"運賃データと　放送用データ",
                                  u"パネルと整理券番号表示",
                                  u"デジタル部品と情報用数字",
                                  u"停名の設定",
                                  u"サウンド",
                                  u"整理券\nプレビュー"};
    // The loop runs over Option1, not over captions: a longer Option1 needs a caption for each new
    // button, or captions[i] reads past the end.
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        Option1[i]->setCheckable(true);
        // Auto-exclusive works among checkable buttons with the same parent. All six belong to the
        // dialog, so checking one releases the others without a button group, and a click cannot
        // release the checked one.
        Option1[i]->setAutoExclusive(true);
        Option1[i]->setFixedSize(176, 52);
    }
    Option1[0]->setChecked(true);
}

// Builds one block per folder from top to bottom: caption, path row, then a row of buttons pushed
// right by a stretch. In every array used here index 0 is the fare data and index 1 the
// announcement data.
void frmOption::buildFoldersPage(QGroupBox* page) {
    auto* layout = new QVBoxLayout(page);
    const char16_t* captions[] = {u"運賃データ(*.hy3)のあるフォルダー：",
                                  u"放送用データ(*****Tp.csv)のあるフォルダー："};
    const char16_t* openCaptions[] = {u"上記運賃データの場所をエクスプローラで開く",
                                      u"上記放送用データの場所をエクスプローラで開く"};
    for (std::size_t i = 0; i < Text2.size(); ++i) {
        Label3[i] = makeLabel(QString::fromUtf16(captions[i]), page);
        layout->addWidget(Label3[i]);
        // No other line here sets Text2[i], Command3[i] or lblFolderWarning[i], so they can be
        // used only after this call.
        layout->addLayout(pathRow(Text2[i], Command3[i], lblFolderWarning[i], page));
        Command10[i] = new QPushButton(QString::fromUtf16(openCaptions[i]), page);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        // The reading table belongs to the announcement folder alone, so its button is made on the
        // second pass. Added before Command10[1], it stands to the left of it.
        if (i == 1) {
            cmdYomi = new QPushButton(QStringLiteral("読みの辞書..."), page);
            row->addWidget(cmdYomi);
        }
        row->addWidget(Command10[i]);
        layout->addLayout(row);
        layout->addSpacing(16);
    }
    layout->addStretch(1);
}

// Stacks the ticket-number labels (Check1 and Frame3) above the panel pictures (Frame4). The
// frames that depend on a choice start in the state that fits the initial choice: Check1 is
// unchecked, so Frame3 is disabled, and Option3[0] is checked, so the Frame6 frames are hidden.
void frmOption::buildLabelsPage(QGroupBox* page) {
    auto* layout = new QVBoxLayout(page);
    Check1 = new QCheckBox(QStringLiteral("整理券番号自動表示機能を使用"), page);
    layout->addWidget(Check1);

    Frame3 = new QFrame(page);
    // A disabled parent disables its children too, including those created later, so the colour
    // buttons and Combo2 need no setEnabled of their own.
    Frame3->setEnabled(false);
    auto* labels = new QGridLayout(Frame3);
    labels->setContentsMargins(20, 0, 0, 0);
    // Label4 is filled from index 1; slot 0 stays null, so a loop over the whole array must skip
    // it.
    Label4[1] = makeLabel(QStringLiteral("整理券番号のバックライトカラー(文字色)"), Frame3);
    labels->addWidget(Label4[1], 0, 0, 1, 7);
    const char16_t* states[] = {u"OFF：", u"ON1：", u"ON2："};
    const Colour32 colours[] = {0x008000, 0x00C000, 0xC0FFC0};
    for (std::size_t i = 0; i < Command5.size(); ++i) {
        Label4[i + 2] = makeLabel(QString::fromUtf16(states[i]), Frame3);
        Command5[i] = new ColourButton(colours[i], Frame3);
        // Label and button alternate along row 1: i = 2 puts Label4[4] in column 4 and Command5[2]
        // in column 5. Column 6 stays empty and takes the spare width, which is why the full-width
        // rows span 7 columns.
        labels->addWidget(Label4[i + 2], 1, int(2 * i));
        labels->addWidget(Command5[i], 1, int(2 * i + 1));
    }
    labels->setColumnStretch(6, 1);
    Label4[5] = makeLabel(QStringLiteral("整理券番号表示設定"), Frame3);
    // The list is still empty when this method returns; AddComboItem fills it and selects the
    // first style.
    Combo2 = new QComboBox(Frame3);
    labels->addWidget(Label4[5], 2, 0, 1, 2);
    labels->addWidget(Combo2, 2, 2, 1, 5, Qt::AlignLeft);
    Check2 = new QCheckBox(QStringLiteral("数字が1桁の番号は頭に0を付け足す"), Frame3);
    labels->addWidget(Check2, 3, 0, 1, 7);
    Label15 = makeNote(QStringLiteral("※ユーザーパネルに直接番号をデザインしている場合には上記"
                                      "チェックをOFFにしてください。"),
                       Frame3);
    labels->addWidget(Label15, 4, 0, 1, 7);
    layout->addWidget(Frame3);

    Frame4 = new QGroupBox(QStringLiteral("本体パネル"), page);
    auto* panels = new QVBoxLayout(Frame4);
    Option3[0] = makeOption(QStringLiteral("内蔵しているパネルを自動で割り当てる"), Frame4);
    Option3[1] = makeOption(QStringLiteral("個別に設定する"), Frame4);
    Option3[0]->setChecked(true);
    OptionButton::group({Option3[0], Option3[1]});
    panels->addWidget(Option3[0]);
    panels->addWidget(Option3[1]);

    // Each state's pair: the built-in button first, then the user picture's.
    const char16_t* frameCaptions[] = {u"バックライトOFF時の画像：", u"ON1の画像：",
                                       u"ON2の画像："};
    // The indexes do not follow a pattern: the built-in button has the higher index for OFF (7
    // against 6) and ON1 (3 against 2), but the lower one for ON2 (4 against 5). With 0 and 1
    // above, the pairs use each of the eight Option3 slots once.
    const std::array<std::pair<int, int>, 3> pairs{{{7, 6}, {3, 2}, {4, 5}}};
    for (std::size_t i = 0; i < Frame6.size(); ++i) {
        Frame6[i] = new QGroupBox(QString::fromUtf16(frameCaptions[i]), Frame4);
        // An explicitly hidden widget stays hidden when the dialog is shown, and the layout gives
        // it no room. rememberShownState reads this same flag through isHidden().
        Frame6[i]->setVisible(false);
        Frame6[i]->setEnabled(false);
        auto* row = new QHBoxLayout(Frame6[i]);
        const auto [builtin, user] = pairs[i];
        Option3[builtin] = makeOption(QStringLiteral("内蔵"), Frame6[i]);
        Option3[user] = makeOption(QStringLiteral("ユーザーパネル"), Frame6[i]);
        Option3[builtin]->setChecked(true);
        // Each state has a group of its own, so choosing a user picture for ON1 leaves the choices
        // for OFF and ON2 alone.
        OptionButton::group({Option3[builtin], Option3[user]});
        row->addWidget(Option3[builtin], 0, Qt::AlignTop);
        row->addWidget(Option3[user], 0, Qt::AlignTop);
        row->addLayout(pathRow(txtSelectPanel[i], Command6[i], lblPanelWarning[i], Frame6[i]), 1);
        // Must follow pathRow, since txtSelectPanel[i] is still null before that call.
        levelWithBox(Option3[builtin], txtSelectPanel[i]);
        levelWithBox(Option3[user], txtSelectPanel[i]);
        // Three frames with a warning each still fit the page when they keep to their rows.
        const QMargins margins = row->contentsMargins();
        row->setContentsMargins(margins.left(), 4, margins.right(), 4);
        panels->addWidget(Frame6[i]);
    }
    layout->addWidget(Frame4);
    Label5 = makeNote(QStringLiteral("※ユーザーパネルには、現在の機種に対応の画像をご使用ください。"
                                     "大きいパネルの場合、はみ出た部分（右・下）が切り取られます。"
                                     "逆に小さいパネルの場合は左上から表示され、余白部分はグレーに"
                                     "なりますのでご注意ください。"),
                      page);
    layout->addWidget(Label5);
    layout->addStretch(1);
}

// Builds two frames: the digit colours with a preview, and the information digits. Check3 and
// Combo4 share indexes 0 to 3 for the four kinds of information, but index 4 means something
// different in each.
void frmOption::buildDigitsPage(QGroupBox* page) {
    auto* layout = new QVBoxLayout(page);
    Frame5[0] = new QGroupBox(
        QStringLiteral("デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）"),
        page);
    auto* colours = new QGridLayout(Frame5[0]);
    const char16_t* captions[] = {u"背景色：", u"未発光時の文字色：", u"発光時の文字色："};
    const Colour32 initial[] = {0x808080, 0x969696, 0x72D2F8};
    for (std::size_t i = 0; i < Command8.size(); ++i) {
        Label6[i] = makeLabel(QString::fromUtf16(captions[i]), Frame5[0]);
        Command8[i] = new ColourButton(initial[i], Frame5[0]);
        colours->addWidget(Label6[i], int(i), 0);
        colours->addWidget(Command8[i], int(i), 1);
    }
    Label6[3] = makeLabel(QStringLiteral("プレビュー"), Frame5[0]);
    S_Degit1 = new S_Degit(Frame5[0]);
    S_Degit1->setUserSet(false);
    // The preview stands in column 3 beside the colours: its caption in row 0, the digit part
    // across rows 1 and 2. Column 2 is a 40-pixel gap and the empty column 4 takes the spare
    // width.
    colours->addWidget(Label6[3], 0, 3, Qt::AlignLeft | Qt::AlignBottom);
    colours->addWidget(S_Degit1, 1, 3, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    colours->setColumnMinimumWidth(2, 40);
    colours->setColumnStretch(4, 1);
    layout->addWidget(Frame5[0]);

    Frame5[1] = new QGroupBox(QStringLiteral("情報用数字の設定"), page);
    auto* info = new QGridLayout(Frame5[1]);
    // Each row: the check box's caption, the list(s) standing in its gaps, the rest.
    auto addRow = [&](int row, QCheckBox* box, std::initializer_list<QWidget*> rest) {
        auto* line = new QHBoxLayout;
        line->addWidget(box);
        for (QWidget* widget : rest) {
            line->addWidget(widget);
        }
        line->addStretch(1);
        info->addLayout(line, row, 0);
    };
    // All five lists are made before any row because the last row uses two of them, and out of
    // index order. They start disabled, as the check boxes start unchecked.
    for (std::size_t i = 0; i < Combo4.size(); ++i) {
        Combo4[i] = makeNumberList(Frame5[1]);
        Combo4[i]->setEnabled(false);
    }
    const QString cellTail = QStringLiteral("コマ目に表示する。");
    Check3[0] = new QCheckBox(QStringLiteral("停留所の順番（区間・個数）を、"), Frame5[1]);
    // Check3[4] is a sub-option of Check3[0], not a fifth kind of information: it starts disabled
    // and sits indented in grid row 1, so the remaining kinds take rows 2 to 4.
    Check3[4] = new QCheckBox(QStringLiteral("0から数える"), Frame5[1]);
    Check3[4]->setEnabled(false);
    addRow(0, Check3[0], {Combo4[0], makeLabel(cellTail, Frame5[1])});
    auto* fromZero = new QHBoxLayout;
    fromZero->setContentsMargins(24, 0, 0, 0);
    fromZero->addWidget(Check3[4]);
    fromZero->addStretch(1);
    info->addLayout(fromZero, 1, 0);
    Check3[1] = new QCheckBox(QStringLiteral("整理券番号を、"), Frame5[1]);
    addRow(2, Check3[1], {Combo4[1], makeLabel(cellTail, Frame5[1])});
    Check3[2] = new QCheckBox(QStringLiteral("系統番号を、"), Frame5[1]);
    addRow(3, Check3[2], {Combo4[2], makeLabel(cellTail, Frame5[1])});
    Check3[3] = new QCheckBox(QStringLiteral("データの"), Frame5[1]);
    // Here the lists swap places: Combo4[4] chooses the data column to read and Combo4[3] the
    // digit cell to show it in. Combo4[4] therefore goes with Check3[3], not with Check3[4].
    addRow(4, Check3[3],
           {Combo4[4], makeLabel(QStringLiteral("列目の値を、"), Frame5[1]), Combo4[3],
            makeLabel(cellTail, Frame5[1])});
    layout->addWidget(Frame5[1]);
    Label7 =
        makeNote(QStringLiteral("デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリック"
                                "して設定してください。また、これら情報用数字は運賃の表示より"
                                "も優先されます。"),
                 page);
    layout->addWidget(Label7);
    layout->addStretch(1);
}

// Lays out the two colours, the font list and the bold box in one grid. The empty column 2 and row
// 4 take the spare space, which keeps the controls in the top left corner.
void frmOption::buildChimeiPage(QGroupBox* page) {
    auto* layout = new QGridLayout(page);
    const char16_t* captions[] = {u"背景色：", u"文字色："};
    const Colour32 initial[] = {0x808080, 0x00FFFF};
    for (std::size_t i = 0; i < Command9.size(); ++i) {
        Label8[i] = makeLabel(QString::fromUtf16(captions[i]), page);
        Command9[i] = new ColourButton(initial[i], page);
        layout->addWidget(Label8[i], int(i), 0);
        layout->addWidget(Command9[i], int(i), 1, Qt::AlignLeft);
    }
    Label9 = makeLabel(QStringLiteral("フォントオプション："), page);
    Combo3 = new QComboBox(page);
    // A choice is identified by its position, 0 to 4, so an entry inserted in the middle would
    // shift the meaning of the indexes after it.
    for (const char16_t* item :
         {u"ゴシック体", u"明朝体", u"漢字はゴシック、それ以外は明朝",
          u"漢字は明朝、それ以外はゴシック", u"英数字はゴシック、それ以外は明朝"}) {
        Combo3->addItem(QString::fromUtf16(item));
    }
    // QComboBox selects the first item added to an empty list by itself. This undoes that, so
    // currentIndex() is -1 until a font option is set.
    Combo3->setCurrentIndex(-1);
    layout->addWidget(Label9, 2, 0);
    layout->addWidget(Combo3, 2, 1, Qt::AlignLeft);
    Check4 = new QCheckBox(QStringLiteral("太字（表示の不具合はサポート対象外）"), page);
    layout->addWidget(Check4, 3, 0, 1, 2);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
}
