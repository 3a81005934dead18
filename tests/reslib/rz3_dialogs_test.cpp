/*
 * Drives the file, folder and colour pickers through real modal dialogs and checks both what they
 * show and what they return. A picker call blocks until it is answered, so a test first arms a
 * timer-driven answer, then makes the call, and the answer runs inside it. Since the test is still
 * in that call, the answer can fill its local variables by reference; they are compared once the
 * call returns. The tests share one temporary folder, filled before the first of them runs.
 */
#include <array>
#include <cstdint>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "reslib/file_filter.h"
#include "reslib/widgets/rz3_dialogs.h"
#include "tests/reslib/picker_answer.h"

using namespace Qt::StringLiterals;

namespace {

using Table = std::array<uint32_t, 17>;

// Pairs of description and pattern, each part ended by a null, with one more null ending the list.
// The _s literal takes its length from the array, so the text does not stop at the first null.
const QString kFilter = u"Waveサウンド(*.wav)\0*.wav\0MP3サウンド(*.mp3)\0*.mp3\0\0"_s;

// Worked out here rather than through the code under test, so that a swapped byte order in
// the conversion cannot hide itself.
QColor fromBgr(uint32_t value) {
    // Red is the low byte: 0xFF8000 gives red 0x00, green 0x80, blue 0xFF. The top byte is
    // ignored.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Leaves an empty file. A failed QVERIFY here returns from this helper only; the caller goes on,
// with the failure recorded.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class Rz3DialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void fileDlgOpensThePickedFile();
    void fileDlgStartsAtTheInitialPath_data();
    void fileDlgStartsAtTheInitialPath();
    void folderDlgChoosesThePickedFolder();
    void folderDlgStartsAtTheInitialFolder_data();
    void folderDlgStartsAtTheInitialFolder();
    void cancelledFilePickersGiveEmptyText();
    void chooseColorConfirmsInStoredByteOrder();
    void chooseColorReadsBackEditedCustomColours();
    void cancelledChooseColorLeavesColourAndTable();

  private:
    QTemporaryDir dir_;
};

void Rz3DialogsTest::initTestCase() {
    // Qt's dialogs keep their history and custom colours in the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    touch(dir_.filePath(u"a.wav"_s));
    touch(dir_.filePath(u"b.mp3"_s));
    QVERIFY(QDir(dir_.path()).mkdir(u"sub"_s));
}

void Rz3DialogsTest::fileDlgOpensThePickedFile() {
    QWidget owner;
    const QString picked = dir_.filePath(u"b.mp3"_s);
    // The starting values differ from the expected ones, so a look that never ran fails the checks
    // below.
    QWidget* parent = nullptr;
    bool modal = false;
    bool ownDialog = false;
    QString title;
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    answerNextFileDlg(picked, [&](QFileDialog* dialog) {
        parent = dialog->parentWidget();
        modal = dialog->isModal();
        ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        mode = dialog->fileMode();
    });

    QCOMPARE(Rz3FileDlg(&owner, 0, kFilter, {}, u"効果音の選択"), picked);
    QCOMPARE(parent, &owner);
    QVERIFY(modal);
    QVERIFY(ownDialog);
    QCOMPARE(title, u"効果音の選択"_s);
    QCOMPARE(filters, fileDialogNameFilters(kFilter));
    QCOMPARE(mode, QFileDialog::ExistingFile);
}

void Rz3DialogsTest::fileDlgStartsAtTheInitialPath_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("shownFolder");
    QTest::addColumn<QString>("opened");  // when the operator presses Open straight away
    // The file must already be named when the picker shows: the answer presses Open without
    // picking anything. Were it not, pressOpen would cancel on a disabled button and the empty
    // result would fail the comparison.
    QTest::newRow("file") << dir_.filePath(u"a.wav"_s) << dir_.path() << dir_.filePath(u"a.wav"_s);
    QTest::newRow("folder") << dir_.filePath(u"sub"_s) << dir_.filePath(u"sub"_s) << QString();
    QTest::newRow("file gone, folder left")
        << dir_.filePath(u"sub/gone.wav"_s) << dir_.filePath(u"sub"_s) << QString();
}

void Rz3DialogsTest::fileDlgStartsAtTheInitialPath() {
    QFETCH(QString, initial);
    QFETCH(QString, shownFolder);
    QFETCH(QString, opened);
    QString folder;
    onNextPicker<QFileDialog>("rz3FileDlg", [&folder, opened](QFileDialog* dialog) {
        folder = dialog->directory().absolutePath();
        // An Open with no file named would leave the picker up; a folder start is left by
        // cancelling.
        opened.isEmpty() ? dialog->reject() : pressOpen(dialog);
    });
    QCOMPARE(Rz3FileDlg(nullptr, 0, kFilter, initial, u"選択"), opened);
    // Compared out here because a failing QCOMPARE inside the lambda would leave only the lambda.
    QCOMPARE(folder, shownFolder);
}

void Rz3DialogsTest::folderDlgChoosesThePickedFolder() {
    const QString picked = dir_.filePath(u"sub"_s);
    QString title;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    bool dirsOnly = false;
    bool ownDialog = false;
    answerNextFolderDlg(picked, [&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        mode = dialog->fileMode();
        dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
        ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
    });

    QCOMPARE(Rz3FolderDlg(nullptr, u"運賃データのフォルダ"), picked);
    QCOMPARE(title, u"運賃データのフォルダ"_s);
    QCOMPARE(mode, QFileDialog::Directory);
    QVERIFY(dirsOnly);
    QVERIFY(ownDialog);
}

void Rz3DialogsTest::folderDlgStartsAtTheInitialFolder_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("shown");  // whether the picker opens there
    QTest::newRow("existing folder") << dir_.filePath(u"sub"_s) << true;
    QTest::newRow("missing folder") << dir_.filePath(u"nowhere"_s) << false;
}

void Rz3DialogsTest::folderDlgStartsAtTheInitialFolder() {
    QFETCH(QString, initial);
    QFETCH(bool, shown);
    QString folder;
    onNextPicker<QFileDialog>("rz3FolderDlg", [&folder](QFileDialog* dialog) {
        folder = dialog->directory().absolutePath();
        dialog->reject();
    });
    QCOMPARE(Rz3FolderDlg(nullptr, u"フォルダ", initial), QString());
    QCOMPARE(folder == initial, shown);
    // For the missing folder the test does not fix where the picker opens instead. An answer that
    // never ran would leave the text empty, which also differs from the initial path, so this
    // check tells the two apart.
    QVERIFY(!folder.isEmpty());
}

void Rz3DialogsTest::cancelledFilePickersGiveEmptyText() {
    cancelNextFileDlg();
    // A file is named from the start, so the empty result shows that cancelling drops it.
    QCOMPARE(Rz3FileDlg(nullptr, 0, kFilter, dir_.filePath(u"a.wav"_s), u"選択"), QString());
    cancelNextFolderDlg();
    QCOMPARE(Rz3FolderDlg(nullptr, u"フォルダ"), QString());
}

void Rz3DialogsTest::chooseColorConfirmsInStoredByteOrder() {
    QWidget owner;
    Table table{};
    uint32_t colour = 0x0000FF;
    QColor shown;
    QWidget* parent = nullptr;
    bool ownDialog = false;
    onNextPicker<QColorDialog>("rz3ChooseColor", [&](QColorDialog* dialog) {
        shown = dialog->currentColor();
        parent = dialog->parentWidget();
        ownDialog = dialog->testOption(QColorDialog::DontUseNativeDialog);
        // Given as a QColor, without the conversion answerNextColour goes through. The three
        // channels differ, so the order shows: 0xFF8000 is expected below, where swapped bytes
        // would give 0x0080FF.
        dialog->setCurrentColor(QColor(0x00, 0x80, 0xFF));
        dialog->accept();
    });

    QVERIFY(Rz3ChooseColor(&owner, colour, table) != 0);
    QCOMPARE(shown, QColor(Qt::red));
    QCOMPARE(colour, 0xFF8000U);
    QCOMPARE(parent, &owner);
    QVERIFY(ownDialog);
}

void Rz3DialogsTest::chooseColorReadsBackEditedCustomColours() {
    Table table{};
    for (uint32_t i = 0; i < table.size(); ++i) {
        // Gives each slot its own value with unequal bytes above slot 0: slot 1 is 0x100301, slot
        // 15 is 0xF02D0F. A shifted slot or a swapped byte order then shows.
        table[i] = 0x100000 * i + 0x000301 * i;
    }
    table[5] = 0x8000000F;  // a system colour: Qt shows it resolved, the table keeps the name
    // The dialog is given 16 custom colours but the table has 17 entries; this last one must come
    // back unchanged.
    table[16] = 0xABCDEF;
    const Table before = table;
    std::array<QColor, 16> handed;
    uint32_t colour = 0x000000;
    // The custom colours are static in QColorDialog, so they are read here, while the picker is
    // open and before the edits to slots 3 and 15.
    answerNextColour(0x00FF00, [&handed](QColorDialog*) {
        for (int i = 0; i < 16; ++i) {
            handed[i] = QColorDialog::customColor(i);
        }
        QColorDialog::setCustomColor(3, QColor(Qt::red));
        QColorDialog::setCustomColor(15, QColor(Qt::blue));
    });

    QVERIFY(Rz3ChooseColor(nullptr, colour, table) != 0);
    QCOMPARE(colour, 0x00FF00U);
    for (int i = 0; i < 16; ++i) {
        // Slot 5 was handed over as a resolved system colour, which fromBgr cannot work out from
        // 0x8000000F.
        if (i != 5) {
            QCOMPARE(handed[i], fromBgr(before[i]));
        }
    }
    for (size_t i = 0; i < table.size(); ++i) {
        // Red and blue come back in the two edited slots, the last custom one included; slot 5
        // must still hold 0x8000000F, not the colour it was shown as.
        const uint32_t expected = i == 3 ? 0x0000FF : i == 15 ? 0xFF0000 : before[i];
        QCOMPARE(table[i], expected);
    }
}

void Rz3DialogsTest::cancelledChooseColorLeavesColourAndTable() {
    Table table{};
    for (uint32_t i = 0; i < table.size(); ++i) {
        // Counting from 1 keeps slot 0 from being black: it holds 0x050403 and slot 15 holds
        // 0x504030. Neither equals the red set below, so an edit that survived the cancel would
        // show.
        table[i] = 0x050403 * (i + 1);
    }
    const Table before = table;
    uint32_t colour = 0x123456;
    cancelNextColour([](QColorDialog* dialog) {
        dialog->setCurrentColor(QColor(Qt::green));
        QColorDialog::setCustomColor(0, QColor(Qt::red));
        QColorDialog::setCustomColor(15, QColor(Qt::red));
    });

    QCOMPARE(Rz3ChooseColor(nullptr, colour, table), 0);
    QCOMPARE(colour, 0x123456U);
    QVERIFY(table == before);
    // The next colour dialog, whoever opens it, must not see the abandoned edits.
    QCOMPARE(QColorDialog::customColor(0), fromBgr(before[0]));
    QCOMPARE(QColorDialog::customColor(15), fromBgr(before[15]));
}

// Makes the QApplication the dialogs need and runs the slots. The moc include follows because a
// Q_OBJECT class defined in a source file needs its meta-object code compiled there.
QTEST_MAIN(Rz3DialogsTest)
#include "rz3_dialogs_test.moc"
