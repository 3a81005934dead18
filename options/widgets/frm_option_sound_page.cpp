// The sound page of the options dialog: the two single sounds, and the stepping and
// pre-announcement sounds in two frames that share one place.

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "options/widgets/frm_option.h"
#include "options/widgets/option_button.h"
#include "options/widgets/page_parts.h"

using namespace option_pages;

// Builds the single sounds, the switch, the two frames and a note. txtSelectSound, cmdSelectSound
// and lblSoundWarning share one numbering: 0 and 1 are the single sounds, 3 to 6 the
// pre-announcement sounds, 7 to 10 the stepping sounds. Index 2 is not filled here, nor are 6 and
// 8 of Label1, so loops over these arrays must allow for null.
void frmOption::buildSoundPage(QGroupBox* page) {
    auto* layout = new QVBoxLayout(page);
    auto* singles = new QGridLayout;
    const char16_t* singleCaptions[] = {u"系統設定時のサウンド：", u"リセット時のサウンド："};
    for (int i = 0; i < 2; ++i) {
        Label1[i] = makeLabel(QString::fromUtf16(singleCaptions[i]), page);
        singles->addWidget(Label1[i], i, 0, Qt::AlignTop);
        singles->addLayout(pathRow(txtSelectSound[i], cmdSelectSound[i], lblSoundWarning[i], page),
                           i, 1);
        levelWithBox(Label1[i], txtSelectSound[i]);
    }
    layout->addLayout(singles);

    auto* switches = new QHBoxLayout;
    // Option5 and Frame2 use the same index for the same sounds: 1 for stepping, 0 for
    // pre-announcement. The stepping button is added first and so stands on the left.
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
        // Both frames lie in the same grid cell, so the raised one must paint its own background
        // or the other would show through.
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
    // The defaults differ between the frames: the fare changes while the stepping sound plays,
    // whereas Option7[0] below makes the announcement wait for its sound to end.
    Option6[1]->setChecked(true);
    OptionButton::group({Option6[0], Option6[1]});
    stepPlay->addWidget(Option6[0]);
    stepPlay->addWidget(Option6[1]);
    step->addWidget(Frame8);
    auto* always = new QHBoxLayout;
    Option2[0] = makeOption(QStringLiteral("常に右記のサウンドを鳴らす"), Frame2[1]);
    always->addWidget(Option2[0], 0, Qt::AlignTop);
    always->addLayout(pathRow(txtSelectSound[7], cmdSelectSound[7], lblSoundWarning[7], Frame2[1]),
                      1);
    levelWithBox(Option2[0], txtSelectSound[7]);
    step->addLayout(always);
    Option2[1] = makeOption(
        QStringLiteral(
            "運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンド"
            "を鳴らす（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）"),
        Frame2[1], true);
    Option2[0]->setChecked(true);
    // Option2 holds two separate choices, 0 or 1 for stepping and 2 or 3 for pre-announcement.
    // Grouping all four together would let a choice in one frame clear the one in the other.
    OptionButton::group({Option2[0], Option2[1]});
    step->addWidget(Option2[1]);
    auto* column = new QHBoxLayout;
    column->setContentsMargins(24, 0, 0, 0);
    Label1[2] = makeLabel(QStringLiteral("運賃データの"), Frame2[1]);
    // Chooses the fare data column whose value, 1 to 3, picks one of the three sounds below; other
    // values play nothing.
    Combo1 = makeNumberList(Frame2[1]);
    column->addWidget(Label1[2]);
    column->addWidget(Combo1);
    column->addWidget(makeLabel(QStringLiteral("列目のデータが、"), Frame2[1]));
    column->addStretch(1);
    step->addLayout(column);
    auto* stepCases = new QGridLayout;
    stepCases->setContentsMargins(24, 0, 0, 0);
    // Case k + 1 uses Label1[3 + k] and sound 8 + k: the value 3 (k = 2) has Label1[5] and
    // txtSelectSound[10], the last slot of that array.
    for (int k = 0; k < 3; ++k) {
        Label1[3 + k] = makeLabel(QString::fromUtf16(caseCaptions[k]), Frame2[1]);
        stepCases->addWidget(Label1[3 + k], k, 0, Qt::AlignTop);
        stepCases->addLayout(pathRow(txtSelectSound[8 + k], cmdSelectSound[8 + k],
                                     lblSoundWarning[8 + k], Frame2[1]),
                             k, 1);
        levelWithBox(Label1[3 + k], txtSelectSound[8 + k]);
    }
    step->addLayout(stepCases);
    step->addStretch(1);

    // Pre-announcement sound.
    auto* tape = new QVBoxLayout(Frame2[0]);
    // From here the pre-announcement frame repeats the structure of the stepping frame, but
    // without a column list, because its cases come from a flag in the announcement data.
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
    tapeAlways->addWidget(Option2[2], 0, Qt::AlignTop);
    tapeAlways->addLayout(
        pathRow(txtSelectSound[3], cmdSelectSound[3], lblSoundWarning[3], Frame2[0]), 1);
    levelWithBox(Option2[2], txtSelectSound[3]);
    tape->addLayout(tapeAlways);
    Option2[3] = makeOption(
        QStringLiteral(
            "放送用データ(*****Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす"
            "（フラグの内容が1～3以外の場合はサウンドは鳴りません）"),
        Frame2[0], true);
    Option2[2]->setChecked(true);
    OptionButton::group({Option2[2], Option2[3]});
    tape->addWidget(Option2[3]);
    auto* tapeCases = new QGridLayout;
    tapeCases->setContentsMargins(24, 0, 0, 0);
    // The same three cases with other offsets: the flag 3 (k = 2) has Label1[11] and
    // txtSelectSound[6]. Index 3, just before them, is the sound that always plays.
    for (int k = 0; k < 3; ++k) {
        Label1[9 + k] = makeLabel(QString::fromUtf16(caseCaptions[k]), Frame2[0]);
        tapeCases->addWidget(Label1[9 + k], k, 0, Qt::AlignTop);
        tapeCases->addLayout(pathRow(txtSelectSound[4 + k], cmdSelectSound[4 + k],
                                     lblSoundWarning[4 + k], Frame2[0]),
                             k, 1);
        levelWithBox(Label1[9 + k], txtSelectSound[4 + k]);
    }
    tape->addLayout(tapeCases);
    tape->addStretch(1);

    // The note belongs to the page and not to Frame2[0], so it stays in view whichever frame is
    // raised.
    Label1[7] = makeNote(QStringLiteral("「放送前のサウンド」再生時は、停名のスクロールが停止する"
                                        "ことがありますので、あらかじめご了承ください。"),
                         page);
    layout->addWidget(Label1[7]);
    // Frame2[0] was created later and would lie on top. Raising Frame2[1] makes the visible frame
    // agree with Option5[1], checked above; change the two together.
    Frame2[1]->raise();
}
