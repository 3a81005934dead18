// The options dialog's pickers through the real file, folder and colour dialogs, the refusal
// of paths the settings file cannot store, and opening the data folders.

#include <functional>
#include <vector>

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "board/widgets/s_degit.h"
#include "options/option_texts.h"
#include "options/widgets/colour_button.h"
#include "tests/options/option_dialog_rig.h"
#include "tests/reslib/picker_answer.h"

using namespace Qt::StringLiterals;

namespace {

// The kinds of path box the tests are driven by; together with an index, a value names one box.
// Plugin has a single box, so its rows use index 0.
enum class Box { Folder, Sound, Picture, Plugin };

// Gives null for Plugin, whose picker is not in an array of buttons: pickerOpensWhereItsBoxPoints
// clicks Command1 for it instead. The index is not checked, so it must be one the dialog has;
// sound 2 gives null.
QPushButton* pickerButton(frmOption& d, Box box, int index) {
    switch (box) {
        case Box::Folder:
            return d.Command3[index];
        case Box::Sound:
            return d.cmdSelectSound[index];
        case Box::Picture:
            return d.Command6[index];
        case Box::Plugin:
            break;
    }
    return nullptr;
}

QLineEdit* pathBox(frmOption& d, Box box, int index) {
    switch (box) {
        case Box::Folder:
            return d.Text2[index];
        case Box::Sound:
            return d.txtSelectSound[index];
        case Box::Picture:
            return d.txtSelectPanel[index];
        case Box::Plugin:
            return d.txtSeiriPlgDir;
    }
    return nullptr;
}

// Folders, pictures, sounds, then the plug-in. The empty slot in txtSelectSound is skipped, so a
// sound's place in this list is not its index plus a fixed offset: sound 3 comes right after sound
// 1.
std::vector<QLineEdit*> allPathBoxes(frmOption& d) {
    std::vector<QLineEdit*> boxes(d.Text2.begin(), d.Text2.end());
    boxes.insert(boxes.end(), d.txtSelectPanel.begin(), d.txtSelectPanel.end());
    for (QLineEdit* box : d.txtSelectSound) {
        if (box) boxes.push_back(box);
    }
    boxes.push_back(d.txtSeiriPlgDir);
    return boxes;
}

QStringList texts(const std::vector<QLineEdit*>& boxes) {
    QStringList all;
    for (const QLineEdit* box : boxes) all << box->text();
    return all;
}

// Every path box holds a text of its own, and every frame with a picker is shown.
void prepare(frmOption& d) {
    int n = 0;
    for (QLineEdit* box : allPathBoxes(d)) box->setText(u"keep%1"_s.arg(n++));
    d.Check1->setChecked(true);
    d.Option3[1]->setChecked(true);
    d.chkUseSeiriPrev->setChecked(true);
    d.show();
}

// The page (and sound frame) that shows the box's picker, as the operator would go there.
void goTo(frmOption& d, Box box, int index) {
    const int page = box == Box::Folder ? 0 : box == Box::Picture ? 1 : box == Box::Sound ? 4 : 5;
    QTest::mouseClick(d.Option1[page], Qt::LeftButton);
    if (box == Box::Sound && index >= 3) clickOption(d.Option5[index <= 6 ? 0 : 1]);
}

// Worked out here rather than through the code under test.
QColor fromBgr(uint32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

// Lets a Box travel through a test table as a QVariant, for addColumn and QFETCH. The macro has to
// stand at global scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Box)

class FrmOptionPickersTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void pickerFillsItsBox_data();
    void pickerFillsItsBox();
    void cancelledPickerChangesNothing_data();
    void cancelledPickerChangesNothing();
    void pickerOpensWhereItsBoxPoints_data();
    void pickerOpensWhereItsBoxPoints();
    void colourPickerSetsItsButton_data();
    void colourPickerSetsItsButton();
    void colourPickerSharesTheCustomColours();
    void cancelledColourPickerChangesNothing();
    void unstorablePickedPathIsRefused_data();
    void unstorablePickedPathIsRefused();
    void unstorableTextKeepsTheDialogOpenAtOk_data();
    void unstorableTextKeepsTheDialogOpenAtOk();
    void command10OpensOnlyAnExistingFolder_data();
    void command10OpensOnlyAnExistingFolder();
    void unopenedFolderIsNamedInAMessage_data();
    void unopenedFolderIsNamedInAMessage();

  private:
    // Shared by the tests: initTestCase fills it, they build their paths from it, and it goes with
    // the test object.
    QTemporaryDir dir_;
};

void FrmOptionPickersTest::initTestCase() {
    // Qt's dialogs keep their history and custom colours in the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    // The names with 🚌 and é are made so that they can be picked like the others, yet
    // unstorablePickedPathIsRefused expects their paths to be turned down. The plain names serve
    // the tests where a pick succeeds.
    for (const QString& name : {u"a.wav"_s, u"b.mp3"_s, u"c.mid"_s, u"p.bmp"_s, u"q.gif"_s,
                                u"r.jpg"_s, u"🚌.wav"_s, u"é.wav"_s, u"é.bmp"_s}) {
        touch(dir_.filePath(name));
    }
    for (const QString& name : {u"fare"_s, u"tape"_s, u"🚌"_s, u"é"_s}) {
        QVERIFY(QDir(dir_.path()).mkdir(name));
    }
}

void FrmOptionPickersTest::pickerFillsItsBox_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("picked");
    QTest::newRow("fare folder") << Box::Folder << 0 << u"fare"_s;
    QTest::newRow("announcement folder") << Box::Folder << 1 << u"tape"_s;
    // The place in the array is the sound's index. The null at 2 stands for the box that does not
    // exist, so the loop adds ten rows; the three endings take turns so that more than one filter
    // is met.
    const char* sounds[] = {"a.wav", "b.mp3", nullptr, "c.mid", "a.wav", "b.mp3",
                            "c.mid", "a.wav", "b.mp3", "c.mid", "a.wav"};
    for (int i = 0; i < 11; ++i) {
        if (sounds[i]) {
            QTest::addRow("sound %d", i) << Box::Sound << i << QString::fromLatin1(sounds[i]);
        }
    }
    QTest::newRow("OFF picture") << Box::Picture << 0 << u"p.bmp"_s;
    QTest::newRow("ON1 picture") << Box::Picture << 1 << u"q.gif"_s;
    QTest::newRow("ON2 picture") << Box::Picture << 2 << u"r.jpg"_s;
}

void FrmOptionPickersTest::pickerFillsItsBox() {
    QFETCH(Box, box);
    QFETCH(int, index);
    QFETCH(QString, picked);
    DialogRig rig;
    frmOption& d = rig.dialog;
    QVERIFY(!d.txtSelectSound[2] && !d.cmdSelectSound[2]);  // there is no sound box 2
    prepare(d);
    goTo(d, box, index);
    const std::vector<QLineEdit*> boxes = allPathBoxes(d);
    QStringList expected = texts(boxes);
    QLineEdit* target = pathBox(d, box, index);
    const QString path = dir_.filePath(picked);
    // The place is searched by pointer because the list runs across several arrays. The target
    // must be in it: find would otherwise give end, and the index would lie past the last text.
    // Changing one entry of the full list also catches a picker that writes into a neighbour's
    // box.
    expected[qsizetype(std::find(boxes.begin(), boxes.end(), target) - boxes.begin())] = path;

    QString title;
    QStringList filters;
    // Title and filters are copied out and compared after the click, as a failing QCOMPARE inside
    // the lambda would return from the lambda alone.
    auto look = [&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
    };
    // The answer has to be set up before the click: the picker is open while mouseClick runs, and
    // the results are compared straight after it returns.
    if (box == Box::Folder) {
        answerNextFolderDlg(path, look);
    } else {
        answerNextFileDlg(path, look);
    }
    QTest::mouseClick(pickerButton(d, box, index), Qt::LeftButton);

    QCOMPARE(texts(boxes), expected);
    QCOMPARE(rig.messages.shown.size(), 0);
    if (box == Box::Sound) {
        QCOMPARE(title, u"サウンドの選択"_s);
        QCOMPARE(filters, (QStringList{u"Waveサウンド(*.wav)"_s, u"MP3サウンド(*.mp3)"_s,
                                       u"MIDIシーケンス(*.mid)"_s}));
    } else if (box == Box::Picture) {
        QCOMPARE(title, u"パネル画像の選択"_s);
        QCOMPARE(filters, (QStringList{u"ビットマップ(*.bmp)"_s, u"GIF画像(*.gif)"_s,
                                       u"JPEG画像(*.jpg)"_s}));
    }
}

void FrmOptionPickersTest::cancelledPickerChangesNothing_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<int>("index");
    QTest::newRow("folder") << Box::Folder << 1;
    QTest::newRow("sound") << Box::Sound << 9;
    QTest::newRow("picture") << Box::Picture << 0;
}

void FrmOptionPickersTest::cancelledPickerChangesNothing() {
    QFETCH(Box, box);
    QFETCH(int, index);
    DialogRig rig;
    frmOption& d = rig.dialog;
    prepare(d);
    goTo(d, box, index);
    const std::vector<QLineEdit*> boxes = allPathBoxes(d);
    const QStringList before = texts(boxes);
    // Without this flag a button that opened no picker would pass too, since nothing would change.
    bool asked = false;
    onNextPicker<QFileDialog>(box == Box::Folder ? "rz3FolderDlg" : "rz3FileDlg",
                              [&asked](QFileDialog* dialog) {
                                  asked = true;
                                  dialog->reject();
                              });
    QTest::mouseClick(pickerButton(d, box, index), Qt::LeftButton);
    QVERIFY(asked);
    QCOMPARE(texts(boxes), before);
    QCOMPARE(rig.messages.shown.size(), 0);
}

void FrmOptionPickersTest::pickerOpensWhereItsBoxPoints_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");    // in the box, under the test folder
    QTest::addColumn<QString>("folder");  // where the picker opens, under the test folder
    QTest::newRow("fare folder") << Box::Folder << 0 << u"fare"_s << u"fare"_s;
    QTest::newRow("announcement folder") << Box::Folder << 1 << u"tape"_s << u"tape"_s;
    // tape/x.wav and fare/y.jpg are not made by initTestCase: the folder in the path counts even
    // where the file is missing. a.wav does exist and must give the folder that holds it.
    QTest::newRow("sound file") << Box::Sound << 9 << u"tape/x.wav"_s << u"tape"_s;
    QTest::newRow("existing sound") << Box::Sound << 0 << u"a.wav"_s << QString();
    QTest::newRow("picture file") << Box::Picture << 2 << u"fare/y.jpg"_s << u"fare"_s;
    QTest::newRow("plug-in file") << Box::Plugin << 0 << u"🚌/z.4SP"_s << u"🚌"_s;
}

void FrmOptionPickersTest::pickerOpensWhereItsBoxPoints() {
    QFETCH(Box, box);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, folder);
    DialogRig rig;
    frmOption& d = rig.dialog;
    prepare(d);
    goTo(d, box, index);
    // Set after prepare, which gives the boxes their keep texts and would overwrite it.
    pathBox(d, box, index)->setText(dir_.filePath(text));
    QString shown;
    onNextPicker<QFileDialog>(box == Box::Folder ? "rz3FolderDlg" : "rz3FileDlg",
                              [&shown](QFileDialog* dialog) {
                                  shown = dialog->directory().absolutePath();
                                  dialog->reject();
                              });
    QTest::mouseClick(box == Box::Plugin ? d.Command1 : pickerButton(d, box, index),
                      Qt::LeftButton);
    QCOMPARE(shown, QDir::cleanPath(dir_.filePath(folder)));
}

void FrmOptionPickersTest::colourPickerSetsItsButton_data() {
    QTest::addColumn<QByteArray>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<uint>("colour");
    for (int i = 0; i < 3; ++i) {
        // The three bytes of a colour differ, so mixed-up channels show: 0x102030 means red 0x30,
        // green 0x20 and blue 0x10, with red in the lowest byte.
        QTest::addRow("Command5(%d)", i) << QByteArray("Command5") << i << uint(0x102030 + i);
        QTest::addRow("Command8(%d)", i) << QByteArray("Command8") << i << uint(0x405060 + i);
    }
    for (int i = 0; i < 2; ++i) {
        QTest::addRow("Command9(%d)", i) << QByteArray("Command9") << i << uint(0x708090 + i);
    }
}

void FrmOptionPickersTest::colourPickerSetsItsButton() {
    QFETCH(QByteArray, array);
    QFETCH(int, index);
    QFETCH(uint, colour);
    DialogRig rig;
    frmOption& d = rig.dialog;
    prepare(d);
    // The button has to be on the page in front to be clicked: Command5 is on page 1, Command8 on
    // 2, Command9 on 3.
    const int page = array == "Command5" ? 1 : array == "Command8" ? 2 : 3;
    QTest::mouseClick(d.Option1[page], Qt::LeftButton);
    ColourButton* button = array == "Command5"   ? d.Command5[index]
                           : array == "Command8" ? d.Command8[index]
                                                 : d.Command9[index];
    const uint32_t before = button->backColor();
    QColor shown;
    answerNextColour(colour, [&shown](QColorDialog* dialog) { shown = dialog->currentColor(); });
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(shown, fromBgr(before));
    QCOMPARE(button->backColor(), colour);
    if (array == "Command8") {
        // The preview cell takes all three digit colours.
        QCOMPARE(d.S_Degit1->BackColor(), d.Command8[0]->backColor());
        QCOMPARE(d.S_Degit1->BaseForeColor(), d.Command8[1]->backColor());
        QCOMPARE(d.S_Degit1->DegitForeColor(), d.Command8[2]->backColor());
    }
}

void FrmOptionPickersTest::colourPickerSharesTheCustomColours() {
    DialogRig rig;
    // Entry 0 gets 0x030201 and entry 15 gets 0x302010: no byte overflows into the next and no two
    // entries are alike, so a shifted or swapped table fails.
    for (uint32_t i = 0; i < rig.custColors.size(); ++i) rig.custColors[i] = 0x030201 * (i + 1);
    const CustColors before = rig.custColors;
    frmOption& d = rig.dialog;
    prepare(d);
    QTest::mouseClick(d.Option1[3], Qt::LeftButton);
    std::array<QColor, 16> handed;
    // The callback sees the table as handed to the picker and then changes entry 4, so one run
    // checks both directions.
    answerNextColour(0x00FF00, [&handed](QColorDialog*) {
        for (int i = 0; i < 16; ++i) handed[i] = QColorDialog::customColor(i);
        QColorDialog::setCustomColor(4, QColor(Qt::blue));
    });
    QTest::mouseClick(d.Command9[1], Qt::LeftButton);

    QCOMPARE(d.Command9[1]->backColor(), 0x00FF00u);
    for (int i = 0; i < 16; ++i) QCOMPARE(handed[i], fromBgr(before[i]));
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Blue sits in the highest byte, so QColor(Qt::blue) must come back as 0xFF0000 in entry
        // 4, with the other entries as they were.
        QCOMPARE(rig.custColors[i], i == 4 ? 0xFF0000u : before[i]);
    }
}

void FrmOptionPickersTest::cancelledColourPickerChangesNothing() {
    DialogRig rig;
    for (uint32_t i = 0; i < rig.custColors.size(); ++i) rig.custColors[i] = 0x050403 * (i + 1);
    const CustColors table = rig.custColors;
    frmOption& d = rig.dialog;
    prepare(d);
    QTest::mouseClick(d.Option1[2], Qt::LeftButton);
    const uint32_t before = d.Command8[0]->backColor();
    // The current colour and custom colour 0 are both altered before the cancel. Had the picker
    // been left untouched, there would be no change for the cancel to throw away.
    cancelNextColour([](QColorDialog* dialog) {
        dialog->setCurrentColor(QColor(Qt::green));
        QColorDialog::setCustomColor(0, QColor(Qt::red));
    });
    QTest::mouseClick(d.Command8[0], Qt::LeftButton);

    QCOMPARE(d.Command8[0]->backColor(), before);
    // Entry 0 started as 0x050403; the red put into it would read 0x0000FF if the cancelled
    // picker's table were taken over.
    QVERIFY(rig.custColors == table);
}

void FrmOptionPickersTest::unstorablePickedPathIsRefused_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("field");
    // A uint holds the whole code point: 🚌 is U+1F68C and does not fit one 16-bit QChar.
    QTest::addColumn<uint>("character");
    QTest::newRow("fare folder") << Box::Folder << 0 << u"🚌"_s
                                 << u"運賃データ(*.hy3)のあるフォルダー"_s << uint(U'🚌');
    QTest::newRow("announcement folder")
        << Box::Folder << 1 << u"é"_s << u"放送用データ(*****Tp.csv)のあるフォルダー"_s
        << uint(U'é');
    QTest::newRow("route sound") << Box::Sound << 0 << u"é.wav"_s << u"系統設定時のサウンド"_s
                                 << uint(U'é');
    QTest::newRow("announcement sound 1")
        << Box::Sound << 4 << u"🚌.wav"_s << u"放送前のサウンド「1」の場合"_s << uint(U'🚌');
    QTest::newRow("stepping sound 3")
        << Box::Sound << 10 << u"é.wav"_s << u"送り・戻し時のサウンド「3」の場合"_s << uint(U'é');
    QTest::newRow("ON2 picture") << Box::Picture << 2 << u"é.bmp"_s << u"ON2の画像"_s << uint(U'é');
}

// The picker is answered as for a good path, so the refusal has to come after that answer: the
// boxes stay as they were and one message is shown.
void FrmOptionPickersTest::unstorablePickedPathIsRefused() {
    QFETCH(Box, box);
    QFETCH(int, index);
    QFETCH(QString, picked);
    QFETCH(QString, field);
    QFETCH(uint, character);
    DialogRig rig;
    frmOption& d = rig.dialog;
    prepare(d);
    goTo(d, box, index);
    const std::vector<QLineEdit*> boxes = allPathBoxes(d);
    const QStringList before = texts(boxes);
    const QString path = dir_.filePath(picked);
    if (box == Box::Folder) {
        answerNextFolderDlg(path);
    } else {
        answerNextFileDlg(path);
    }
    QTest::mouseClick(pickerButton(d, box, index), Qt::LeftButton);

    QCOMPARE(texts(boxes), before);
    QCOMPARE(rig.messages.shown.size(), 1);
    const RecordingMessageHost::Shown& shown = rig.messages.shown[0];
    // unstorableTextMessage belongs to the code under test, so comparing with it alone would not
    // show that the field's name gets into the text; this line checks that by itself.
    QVERIFY2(shown.text.contains(u'「' + field + u'」'), qPrintable(shown.text));
    QCOMPARE(shown.text, unstorableTextMessage(field, char32_t(character)));
    QCOMPARE(shown.title, u"オプション"_s);
    QCOMPARE(shown.icon, MessageIcon::Warning);
    QCOMPARE(shown.buttons, MessageButtons::Ok);
}

void FrmOptionPickersTest::unstorableTextKeepsTheDialogOpenAtOk_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("soundFrame");  // the sound frame that must come to the front, or -1
    QTest::addColumn<QString>("field");
    QTest::newRow("announcement folder")
        << Box::Folder << 1 << 0 << -1 << u"放送用データ(*****Tp.csv)のあるフォルダー"_s;
    QTest::newRow("OFF picture") << Box::Picture << 0 << 1 << -1 << u"バックライトOFF時の画像"_s;
    // goTo switches the sound frame from index 3 on, so the reset sound at index 1 expects no
    // frame and has -1.
    QTest::newRow("reset sound") << Box::Sound << 1 << 4 << -1 << u"リセット時のサウンド"_s;
    QTest::newRow("announcement sound 2")
        << Box::Sound << 5 << 4 << 0 << u"放送前のサウンド「2」の場合"_s;
    QTest::newRow("stepping sound 2")
        << Box::Sound << 9 << 4 << 1 << u"送り・戻し時のサウンド「2」の場合"_s;
    QTest::newRow("plug-in") << Box::Plugin << 0 << 5 << -1 << u"整理券プラグイン"_s;
}

void FrmOptionPickersTest::unstorableTextKeepsTheDialogOpenAtOk() {
    QFETCH(Box, box);
    QFETCH(int, index);
    QFETCH(int, page);
    QFETCH(int, soundFrame);
    QFETCH(QString, field);
    BoardRig rig;
    frmOption& d = rig.dialog;
    prepare(d);
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Elsewhere, so that the dialog must bring the box into view.
    QTest::mouseClick(d.Option1[3], Qt::LeftButton);
    // The other frame is put in front first, Option5[1] where frame 0 is expected, so that a
    // dialog that switches nothing fails.
    if (soundFrame >= 0) d.Option5[1 - soundFrame]->setChecked(true);
    QLineEdit* target = pathBox(d, box, index);
    // Put in directly, as typing would, because a picked path like this is refused before it gets
    // into the box.
    target->setText(u"a🚌b"_s);
    // A second, valid change rides along: its colour reaches Degit[1] on the board when OK
    // applies, which makes a half-applied dialog visible.
    d.Command8[0]->setBackColor(0x123456);
    const uint32_t boardColour = rig.board.Degit[1]->BackColor();
    // If the board already had this colour, the comparisons below could not tell applied from not
    // applied.
    QVERIFY(boardColour != 0x123456);

    QTest::mouseClick(d.Command4, Qt::LeftButton);
    QVERIFY(d.isVisible());
    QCOMPARE(rig.messages.shown.size(), 1);
    QCOMPARE(rig.messages.shown[0].text, unstorableTextMessage(field, U'🚌'));
    QCOMPARE(rig.messages.shown[0].icon, MessageIcon::Warning);
    QVERIFY(d.Option1[page]->isChecked());
    QCOMPARE(frontFrame(d.Frame1), page);
    if (soundFrame >= 0) QCOMPARE(frontFrame(d.Frame2), soundFrame);
    // focusWidget names the child that has the dialog's focus even when the window itself is not
    // active, so the check does not depend on the window manager.
    QCOMPARE(d.focusWidget(), target);
    QCOMPARE(rig.board.Degit[1]->BackColor(), boardColour);

    // Once the text can be stored, OK applies and leaves.
    target->setText(u"a-b"_s);
    QTest::mouseClick(d.Command4, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(rig.messages.shown.size(), 1);
    QCOMPARE(rig.board.Degit[1]->BackColor(), 0x123456u);
}

void FrmOptionPickersTest::command10OpensOnlyAnExistingFolder_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");  // in the temporary folder; empty for an empty box
    QTest::addColumn<bool>("opens");
    QTest::newRow("fare folder") << 0 << u"fare"_s << true;
    QTest::newRow("announcement folder") << 1 << u"tape"_s << true;
    // a.wav exists but is a file, so a button that tested for mere existence would fail this row.
    QTest::newRow("a file") << 0 << u"a.wav"_s << false;
    QTest::newRow("a missing folder") << 1 << u"gone"_s << false;
    QTest::newRow("an empty box") << 0 << QString() << false;
}

void FrmOptionPickersTest::command10OpensOnlyAnExistingFolder() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(bool, opens);
    DialogRig rig;
    frmOption& d = rig.dialog;
    d.show();
    const QString text = name.isEmpty() ? QString() : dir_.filePath(name);
    d.Text2[index]->setText(text);
    // The other box points to a folder that exists, so a button that read the wrong box would open
    // it: in the row for a missing folder, fare would turn up in rig.opened.
    d.Text2[1 - index]->setText(dir_.filePath(u"fare"_s));
    QTest::mouseClick(d.Command10[index], Qt::LeftButton);
    // rig.opened lists what the dialog asked to open. With no folder to open the button stays
    // silent, hence no message either.
    QCOMPARE(rig.opened, opens ? QStringList{text} : QStringList{});
    QCOMPARE(rig.messages.shown.size(), 0);
}

void FrmOptionPickersTest::unopenedFolderIsNamedInAMessage_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("fare data") << 0;
    QTest::newRow("announcements") << 1;
}

void FrmOptionPickersTest::unopenedFolderIsNamedInAMessage() {
    QFETCH(int, index);
    DialogRig rig;
    // Makes the opening fail; the request is still recorded, so the test can see that it was made.
    rig.opens = false;
    frmOption& d = rig.dialog;
    d.show();
    const QString folder = dir_.filePath(u"🚌"_s);
    d.Text2[index]->setText(folder);
    QTest::mouseClick(d.Command10[index], Qt::LeftButton);
    QCOMPARE(rig.opened, QStringList{folder});
    QCOMPARE(rig.messages.shown.size(), 1);
    // The message gives the path in the platform's own form, so the folder is converted the same
    // way before the search.
    QVERIFY2(rig.messages.shown[0].text.contains(QDir::toNativeSeparators(folder)),
             qPrintable(rig.messages.shown[0].text));
    QCOMPARE(rig.messages.shown[0].title, d.Command10[index]->text());
}

// QTEST_MAIN sets up the application object that widgets need. The test class is defined in this
// .cpp, so the output of moc has to be included below it for the slots to be found.
QTEST_MAIN(FrmOptionPickersTest)
#include "frm_option_pickers_test.moc"
