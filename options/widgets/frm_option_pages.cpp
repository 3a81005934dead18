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
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "board/widgets/s_degit.h"
#include "options/widgets/colour_button.h"
#include "options/widgets/frm_option.h"
#include "options/widgets/option_button.h"

namespace {

QLabel* makeLabel(const QString& text, QWidget* parent, bool wrap = false) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(wrap);
    return label;
}

QPushButton* makeEllipsisButton(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setFixedWidth(32);
    return button;
}

// A path box with its "..." button on one row.
QHBoxLayout* pathRow(QLineEdit*& box, QPushButton*& button, QWidget* parent) {
    box = new QLineEdit(parent);
    button = makeEllipsisButton(parent);
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addWidget(button);
    return row;
}

OptionButton* makeOption(const QString& text, QWidget* parent, bool wrap = false) {
    auto* button = new OptionButton(text, parent);
    button->setWordWrap(wrap);
    return button;
}

// The numbers go in when the dialog loads.
QComboBox* makeNumberList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setMaxVisibleItems(12);
    list->setMinimumContentsLength(3);
    return list;
}

QLabel* makeNote(const QString& text, QWidget* parent) {
    QLabel* label = makeLabel(text, parent, true);
    label->setObjectName(QStringLiteral("note"));
    return label;
}

}  // namespace

void frmOption::buildPageButtons() {
    const char16_t* captions[] = {u"運賃データと　放送用データ",
                                  u"パネルと整理券番号表示",
                                  u"デジタル部品と情報用数字",
                                  u"停名の設定",
                                  u"サウンド",
                                  u"整理券\nプレビュー"};
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        Option1[i]->setCheckable(true);
        Option1[i]->setAutoExclusive(true);
        Option1[i]->setFixedSize(176, 52);
    }
    Option1[0]->setChecked(true);
}

void frmOption::buildFoldersPage(QGroupBox* page) {
    auto* layout = new QVBoxLayout(page);
    const char16_t* captions[] = {u"運賃データ(*.hy3)のあるフォルダー：",
                                  u"放送用データ(*****Tp.csv)のあるフォルダー："};
    const char16_t* openCaptions[] = {u"上記運賃データの場所をエクスプローラで開く",
                                      u"上記放送用データの場所をエクスプローラで開く"};
    for (std::size_t i = 0; i < Text2.size(); ++i) {
        Label3[i] = makeLabel(QString::fromUtf16(captions[i]), page);
        layout->addWidget(Label3[i]);
        layout->addLayout(pathRow(Text2[i], Command3[i], page));
        Command10[i] = new QPushButton(QString::fromUtf16(openCaptions[i]), page);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(Command10[i]);
        layout->addLayout(row);
        layout->addSpacing(16);
    }
    layout->addStretch(1);
}

void frmOption::buildLabelsPage(QGroupBox* page) {
    auto* layout = new QVBoxLayout(page);
    Check1 = new QCheckBox(QStringLiteral("整理券番号自動表示機能を使用"), page);
    layout->addWidget(Check1);

    Frame3 = new QFrame(page);
    Frame3->setEnabled(false);
    auto* labels = new QGridLayout(Frame3);
    labels->setContentsMargins(20, 0, 0, 0);
    Label4[1] = makeLabel(QStringLiteral("整理券番号のバックライトカラー(文字色)"), Frame3);
    labels->addWidget(Label4[1], 0, 0, 1, 7);
    const char16_t* states[] = {u"OFF：", u"ON1：", u"ON2："};
    const Colour32 colours[] = {0x008000, 0x00C000, 0xC0FFC0};
    for (std::size_t i = 0; i < Command5.size(); ++i) {
        Label4[i + 2] = makeLabel(QString::fromUtf16(states[i]), Frame3);
        Command5[i] = new ColourButton(colours[i], Frame3);
        labels->addWidget(Label4[i + 2], 1, int(2 * i));
        labels->addWidget(Command5[i], 1, int(2 * i + 1));
    }
    labels->setColumnStretch(6, 1);
    Label4[5] = makeLabel(QStringLiteral("整理券番号表示設定"), Frame3);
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
    const std::array<std::pair<int, int>, 3> pairs{{{7, 6}, {3, 2}, {4, 5}}};
    for (std::size_t i = 0; i < Frame6.size(); ++i) {
        Frame6[i] = new QGroupBox(QString::fromUtf16(frameCaptions[i]), Frame4);
        Frame6[i]->setVisible(false);
        Frame6[i]->setEnabled(false);
        auto* row = new QHBoxLayout(Frame6[i]);
        const auto [builtin, user] = pairs[i];
        Option3[builtin] = makeOption(QStringLiteral("内蔵"), Frame6[i]);
        Option3[user] = makeOption(QStringLiteral("ユーザーパネル"), Frame6[i]);
        Option3[builtin]->setChecked(true);
        OptionButton::group({Option3[builtin], Option3[user]});
        row->addWidget(Option3[builtin]);
        row->addWidget(Option3[user]);
        txtSelectPanel[i] = new QLineEdit(Frame6[i]);
        Command6[i] = makeEllipsisButton(Frame6[i]);
        row->addWidget(txtSelectPanel[i], 1);
        row->addWidget(Command6[i]);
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
    for (std::size_t i = 0; i < Combo4.size(); ++i) {
        Combo4[i] = makeNumberList(Frame5[1]);
        Combo4[i]->setEnabled(false);
    }
    const QString cellTail = QStringLiteral("コマ目に表示する。");
    Check3[0] = new QCheckBox(QStringLiteral("停留所の順番（区間・個数）を、"), Frame5[1]);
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
    for (const char16_t* item :
         {u"ゴシック体", u"明朝体", u"漢字はゴシック、それ以外は明朝",
          u"漢字は明朝、それ以外はゴシック", u"英数字はゴシック、それ以外は明朝"}) {
        Combo3->addItem(QString::fromUtf16(item));
    }
    Combo3->setCurrentIndex(-1);
    layout->addWidget(Label9, 2, 0);
    layout->addWidget(Combo3, 2, 1, Qt::AlignLeft);
    Check4 = new QCheckBox(QStringLiteral("太字（表示の不具合はサポート対象外）"), page);
    layout->addWidget(Check4, 3, 0, 1, 2);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
}

void frmOption::buildSoundPage(QGroupBox* page) {
    auto* layout = new QVBoxLayout(page);
    auto* singles = new QGridLayout;
    const char16_t* singleCaptions[] = {u"系統設定時のサウンド：", u"リセット時のサウンド："};
    for (int i = 0; i < 2; ++i) {
        Label1[i] = makeLabel(QString::fromUtf16(singleCaptions[i]), page);
        singles->addWidget(Label1[i], i, 0);
        singles->addLayout(pathRow(txtSelectSound[i], cmdSelectSound[i], page), i, 1);
    }
    layout->addLayout(singles);

    auto* switches = new QHBoxLayout;
    Option5[1] = makeOption(QStringLiteral("送り・戻し時のサウンド..."), page);
    Option5[0] = makeOption(QStringLiteral("放送前のサウンド..."), page);
    Option5[1]->setChecked(true);
    OptionButton::group({Option5[0], Option5[1]});
    switches->addWidget(Option5[1]);
    switches->addWidget(Option5[0]);
    switches->addStretch(1);
    layout->addLayout(switches);

    // The two sound frames share one place; the switch above raises one.
    auto* place = new QGridLayout;
    Frame2[1] = new QGroupBox(QStringLiteral("送り・戻し時のサウンド"), page);
    Frame2[0] = new QGroupBox(QStringLiteral("放送前のサウンド：※音声合成放送機能が有効でない場合"
                                             "は以下の設定は意味を持ちません。"),
                              page);
    for (QGroupBox* frame : Frame2) {
        frame->setAutoFillBackground(true);
        place->addWidget(frame, 0, 0);
    }
    layout->addLayout(place);
    const char16_t* caseCaptions[] = {u"「1」の場合", u"「2」の場合", u"「3」の場合"};

    // Stepping sound.
    auto* step = new QVBoxLayout(Frame2[1]);
    Frame8 = new QGroupBox(QStringLiteral("再生方法"), Frame2[1]);
    auto* stepPlay = new QVBoxLayout(Frame8);
    Option6[0] =
        makeOption(QStringLiteral("同期再生(サウンドが完全に再生された後で運賃切り替え)"), Frame8);
    Option6[1] =
        makeOption(QStringLiteral("非同期再生(サウンドを再生しながら運賃切り替え)"), Frame8);
    Option6[1]->setChecked(true);
    OptionButton::group({Option6[0], Option6[1]});
    stepPlay->addWidget(Option6[0]);
    stepPlay->addWidget(Option6[1]);
    step->addWidget(Frame8);
    auto* always = new QHBoxLayout;
    Option2[0] = makeOption(QStringLiteral("常に右記のサウンドを鳴らす"), Frame2[1]);
    always->addWidget(Option2[0]);
    always->addLayout(pathRow(txtSelectSound[7], cmdSelectSound[7], Frame2[1]), 1);
    step->addLayout(always);
    Option2[1] = makeOption(
        QStringLiteral(
            "運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンド"
            "を鳴らす（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）"),
        Frame2[1], true);
    Option2[0]->setChecked(true);
    OptionButton::group({Option2[0], Option2[1]});
    step->addWidget(Option2[1]);
    auto* column = new QHBoxLayout;
    column->setContentsMargins(24, 0, 0, 0);
    Label1[2] = makeLabel(QStringLiteral("運賃データの"), Frame2[1]);
    Combo1 = makeNumberList(Frame2[1]);
    column->addWidget(Label1[2]);
    column->addWidget(Combo1);
    column->addWidget(makeLabel(QStringLiteral("列目のデータが、"), Frame2[1]));
    column->addStretch(1);
    step->addLayout(column);
    auto* stepCases = new QGridLayout;
    stepCases->setContentsMargins(24, 0, 0, 0);
    for (int k = 0; k < 3; ++k) {
        Label1[3 + k] = makeLabel(QString::fromUtf16(caseCaptions[k]), Frame2[1]);
        stepCases->addWidget(Label1[3 + k], k, 0);
        stepCases->addLayout(pathRow(txtSelectSound[8 + k], cmdSelectSound[8 + k], Frame2[1]), k,
                             1);
    }
    step->addLayout(stepCases);
    step->addStretch(1);

    // Pre-announcement sound.
    auto* tape = new QVBoxLayout(Frame2[0]);
    Frame9 = new QGroupBox(QStringLiteral("再生方法"), Frame2[0]);
    auto* tapePlay = new QVBoxLayout(Frame9);
    Option7[0] =
        makeOption(QStringLiteral("同期再生(サウンドが完全に再生された後で放送開始)"), Frame9);
    Option7[1] = makeOption(QStringLiteral("非同期再生(サウンドを再生しながら放送開始)"), Frame9);
    Option7[0]->setChecked(true);
    OptionButton::group({Option7[0], Option7[1]});
    tapePlay->addWidget(Option7[0]);
    tapePlay->addWidget(Option7[1]);
    tape->addWidget(Frame9);
    auto* tapeAlways = new QHBoxLayout;
    Option2[2] = makeOption(QStringLiteral("常に右記のサウンドを鳴らす"), Frame2[0]);
    tapeAlways->addWidget(Option2[2]);
    tapeAlways->addLayout(pathRow(txtSelectSound[3], cmdSelectSound[3], Frame2[0]), 1);
    tape->addLayout(tapeAlways);
    Option2[3] = makeOption(
        QStringLiteral("放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす"
                       "（フラグの内容が1～3以外の場合はサウンドは鳴りません）"),
        Frame2[0], true);
    Option2[2]->setChecked(true);
    OptionButton::group({Option2[2], Option2[3]});
    tape->addWidget(Option2[3]);
    auto* tapeCases = new QGridLayout;
    tapeCases->setContentsMargins(24, 0, 0, 0);
    for (int k = 0; k < 3; ++k) {
        Label1[9 + k] = makeLabel(QString::fromUtf16(caseCaptions[k]), Frame2[0]);
        tapeCases->addWidget(Label1[9 + k], k, 0);
        tapeCases->addLayout(pathRow(txtSelectSound[4 + k], cmdSelectSound[4 + k], Frame2[0]), k,
                             1);
    }
    tape->addLayout(tapeCases);
    tape->addStretch(1);

    Label1[7] = makeNote(QStringLiteral("「放送前のサウンド」再生時は、停名のスクロールが停止する"
                                        "ことがありますので、あらかじめご了承ください。"),
                         page);
    layout->addWidget(Label1[7]);
    Frame2[1]->raise();
}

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
    Label14 = makeNote(QStringLiteral("系統設定した際の日付が保持され、日付が途中で変わっても次回"
                                      "系統設定するまで整理券の日付変更を行いません。"),
                       Frame7);
    Label14->setContentsMargins(24, 0, 0, 0);
    Label10 = new QLabel(Frame7);
    Label10->setFrameShape(QFrame::Panel);
    Label10->setFrameShadow(QFrame::Sunken);
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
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
        frame->setVisible(false);
        frame->setEnabled(false);
    }
    layout->addStretch(1);
}
