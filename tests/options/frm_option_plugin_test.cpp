// Page 5 of the options dialog: loading a ticket plug-in into the dialog and the panel,
// choosing and clearing it, and the fixed date.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "control/widgets/seiriken_picture.h"
#include "tests/options/option_dialog_rig.h"
#include "tests/reslib/picker_answer.h"
#include "ticket/seiriken_host.h"

namespace {

// A plug-in with barcodes and two companies, small enough to read at a glance.
const char kBarcodePlugin[] = R"(
[info]
preview_width = 150
preview_height = 90
print_date = 1
print_time = 0
print_route = 1
print_chimei = 1
print_barcode = 1
barcode_count = 2
route_max = 500
barcode_route_mode = 1
stop_from = 1
stop_to = 99

[comment]
line = テスト用の整理券

[companies]
name = 甲交通
name = 乙バス

[text]
box = 0, 0, 150, 40
value = {seiri}
size = 30
)";

// Without barcodes or companies.
const char kPlainPlugin[] = R"(
[info]
preview_width = 80
preview_height = 60
print_date = 0
print_time = 1
print_route = 0
print_chimei = 0
print_barcode = 0

[comment]
line = 簡単な整理券

[text]
box = 0, 0, 80, 60
value = {seiri}
size = 24
)";

// Returns the path even when the file can't be opened, so such a failure shows only later, when
// the plug-in doesn't load. QFile makes no folders: a name such as "tickets/bar.4SP" needs its
// folder first. The file object closes on return, so the bytes are on disk before a caller loads
// them.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

QStringList listLines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// Reads the texts without moving the current index, so the tests can check the chosen company
// separately from the list.
QStringList companies(const QComboBox* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->itemText(i);
    return names;
}

}  // namespace

// Each test builds its own rig and temporary folder, so none depends on the order they run in. The
// folder is declared before the rig and is therefore removed after it, which keeps the plug-in
// file in place for as long as the dialog exists.
class FrmOptionPluginTest : public QObject {
    Q_OBJECT

  private slots:
    void aValidPluginFillsThePageAndThePanel() {
        QTemporaryDir dir;
        QString path = writeFile(dir, "bar.4SP", kBarcodePlugin);
        BoardRig rig;
        frmOption& d = rig.dialog;
        // SetPlgin answers 2 for both well-formed plug-ins in these tests and 0 when nothing was
        // loaded.
        QCOMPARE(d.SetPlgin(path), 2);
        // The lines follow the [info] values: print_date = 1 gives 可能, print_time = 0 gives 不可,
        // and route_max = 500 becomes the upper end of "1 ～ 500". The last line depends on the
        // [companies] section, not on an [info] key.
        QCOMPARE(listLines(d.List1),
                 (QStringList{"日付の印字 ---> 可能", "時刻の印字 ---> 不可",
                              "系統番号の印字 ---> 可能", "停名の印字 ---> 可能",
                              "バーコード印字 ---> 可能", "バーコード本数 ---> 2",
                              "バーコード系統方式 ---> 連番式", "設定可能な系統範囲 ---> 1 ～ 500",
                              "停留所認識範囲 ---> 1 ～ 99", "社名切り替え:---> 可能"}));
        QCOMPARE(d.txtPlginComment->toPlainText(), QStringLiteral("テスト用の整理券"));
        QCOMPARE(rig.panel.picSeirikenPrev->size(), QSize(150, 90));
        QCOMPARE(companies(rig.panel.Combo1), (QStringList{"甲交通", "乙バス"}));
        QCOMPARE(rig.panel.Combo1->currentIndex(), -1);  // no company until one is picked

        // Without barcodes: six lines, no company can be chosen and the list is not filled.
        QString plain = writeFile(dir, "plain.4SP", kPlainPlugin);
        // Emptied by hand so that the count of 0 below proves only that this plug-in adds no
        // names. It says nothing about whether SetPlgin removes the names of an earlier one.
        rig.panel.Combo1->clear();
        QCOMPARE(d.SetPlgin(plain), 2);
        // The ten lines of the first plug-in less the four barcode details (count, route mode,
        // route range and stop range), which moves the company line up to index 5.
        QCOMPARE(d.List1->count(), 6);
        QCOMPARE(d.List1->item(5)->text(), QStringLiteral("社名切り替え:---> 不可"));
        QCOMPARE(rig.panel.picSeirikenPrev->size(), QSize(80, 60));
        QCOMPARE(rig.panel.Combo1->count(), 0);
    }

    // Nothing loads from an empty path or a file that is not a plug-in; what was shown stays.
    void nothingLoadedChangesNothing_data() {
        QTest::addColumn<QByteArray>("content");
        // A flag of its own, because an empty path and an existing file with no content are
        // different cases.
        QTest::addColumn<bool>("empty");
        QTest::newRow("empty path") << QByteArray() << true;
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end: 1 + 3 + 3 + 3 = 10. The literal is split after \x7F because the E that follows is a
        // hex digit and would be read as part of the escape.
        QTest::newRow("binary file") << QByteArray(
                                            "\x7F"
                                            "ELF\x02\x01\x01\0\0\0",
                                            10)
                                     << false;
        QTest::newRow("text but no plug-in") << QByteArray("hello\n") << false;
    }
    void nothingLoadedChangesNothing() {
        QFETCH(QByteArray, content);
        QFETCH(bool, empty);
        QTemporaryDir dir;
        BoardRig rig;
        frmOption& d = rig.dialog;
        QString good = writeFile(dir, "bar.4SP", kBarcodePlugin);
        // A good plug-in goes in first, so that the checks below can tell "left alone" from "was
        // empty anyway".
        QCOMPARE(d.SetPlgin(good), 2);
        // The bad file has the same extension as the good one, so it can be turned down only for
        // its content.
        QString bad = empty ? QString() : writeFile(dir, "bad.4SP", content);
        QCOMPARE(d.SetPlgin(bad), 0);
        QCOMPARE(d.List1->count(), 10);
        QCOMPARE(d.txtPlginComment->toPlainText(), QStringLiteral("テスト用の整理券"));
        QCOMPARE(rig.panel.picSeirikenPrev->size(), QSize(150, 90));
        QCOMPARE(rig.panel.Combo1->count(), 2);
    }

    // "...": a chosen plug-in becomes the path; a rejected one keeps the previous plug-in's
    // page but empties the company list, with the load error box; a cancel does nothing.
    void choosingAPlugin() {
        QTemporaryDir dir;
        BoardRig rig;
        frmOption& d = rig.dialog;
        const QString good = writeFile(dir, "bar.4SP", kBarcodePlugin);
        const QString bad = writeFile(dir, "bad.4SP", "not a plug-in\n");
        // The box enables the preview frames, and click() does nothing on a disabled button, so it
        // has to be checked before "..." is used.
        d.chkUseSeiriPrev->setChecked(true);

        QString title;
        // The answer is arranged before the click, since the checks right after the click expect
        // the picker to be finished. The title is read inside the callback, while the picker still
        // exists.
        answerNextFileDlg(good, [&title](QFileDialog* picker) { title = picker->windowTitle(); });
        d.Command1->click();
        QCOMPARE(title, QStringLiteral("プラグインの選択"));
        QCOMPARE(d.txtSeiriPlgDir->text(), good);
        QCOMPARE(rig.panel.Combo1->count(), 2);

        answerNextFileDlg(bad);
        d.Command1->click();
        // One message in all, so the good plug-in before it was taken without any.
        QCOMPARE(rig.messages.shown.size(), 1);
        QCOMPARE(rig.messages.shown[0].text,
                 QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"));
        QCOMPARE(rig.messages.shown[0].title, QStringLiteral("プラグインロードエラー"));
        QCOMPARE(rig.messages.shown[0].icon, MessageIcon::Error);
        QCOMPARE(d.txtSeiriPlgDir->text(), good);
        QCOMPARE(d.List1->count(), 10);
        // SetPlgin given a bad file directly leaves both names, as nothingLoadedChangesNothing
        // shows. The emptying therefore belongs to the button's handling and not to the load
        // itself.
        QCOMPARE(rig.panel.Combo1->count(), 0);

        cancelNextFileDlg();
        d.Command1->click();
        QCOMPARE(rig.messages.shown.size(), 1);
        QCOMPARE(d.txtSeiriPlgDir->text(), good);
    }

    // "..." opens at the plug-in named in the box, or at its folder when the file is gone.
    void thePickerOpensWhereThePluginIs_data() {
        QTest::addColumn<QString>("inBox");  // under the temporary folder
        QTest::addColumn<QString>("shownFolder");
        QTest::addColumn<QString>("selected");  // empty: no file
        QTest::newRow("plug-in") << "tickets/bar.4SP"
                                 << "tickets"
                                 << "tickets/bar.4SP";
        QTest::newRow("gone from its folder") << "tickets/gone.4SP"
                                              << "tickets"
                                              << "";
    }
    void thePickerOpensWhereThePluginIs() {
        QFETCH(QString, inBox);
        QFETCH(QString, shownFolder);
        QFETCH(QString, selected);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("tickets"));
        writeFile(dir, "tickets/bar.4SP", kBarcodePlugin);
        // Nothing here looks at the panel, so the rig without it is enough.
        DialogRig rig;
        frmOption& d = rig.dialog;
        d.chkUseSeiriPrev->setChecked(true);
        d.txtSeiriPlgDir->setText(dir.filePath(inBox));

        QString folder;
        QStringList files;
        // The picker's state is copied out while it is open and the picker is then rejected, which
        // ends it without a choice. That is also why the text in the box must be unchanged at the
        // end.
        onNextPicker<QFileDialog>("rz3FileDlg", [&](QFileDialog* picker) {
            folder = picker->directory().absolutePath();
            files = picker->selectedFiles();
            picker->reject();
        });
        d.Command1->click();

        QCOMPARE(folder, dir.filePath(shownFolder));
        // For the missing file only the folder is checked; what the picker reports as selected is
        // left open.
        if (!selected.isEmpty()) QCOMPARE(files, QStringList{dir.filePath(selected)});
        QCOMPARE(d.txtSeiriPlgDir->text(), dir.filePath(inBox));
    }

    void theClearButtonLeavesThePanelAlone() {
        QTemporaryDir dir;
        BoardRig rig;
        frmOption& d = rig.dialog;
        QString good = writeFile(dir, "bar.4SP", kBarcodePlugin);
        // The path is put in the box separately from the load, so that the button has a path,
        // property lines and a comment to clear.
        d.txtSeiriPlgDir->setText(good);
        QCOMPARE(d.SetPlgin(good), 2);
        d.chkUseSeiriPrev->setChecked(true);
        d.Command11->click();
        QCOMPARE(d.txtSeiriPlgDir->text(), QString());
        QCOMPARE(d.List1->count(), 0);
        QCOMPARE(d.txtPlginComment->toPlainText(), QString());
        QCOMPARE(rig.panel.picSeirikenPrev->size(), QSize(150, 90));
        QCOMPARE(rig.panel.Combo1->count(), 2);
    }

    // The chosen day goes into the fixed date, months and days with two digits; the date mode
    // is left as it was; a cancel changes nothing.
    void choosingTheFixedDate() {
        DialogRig rig;
        frmOption& d = rig.dialog;
        d.chkUseSeiriPrev->setChecked(true);
        // Month 3 and day 7 have one digit each, so missing zeros would show as 2031/3/7.
        answerNextDate(QDate(2031, 3, 7));
        d.Command7->click();
        QCOMPARE(d.Label10->text(), QStringLiteral("2031/03/07"));
        // Picking a day doesn't select the fixed-date mode. The printed-date mode the dialog
        // starts with keeps its -1, the value of a selected option button.
        QCOMPARE(d.SeiriPrevInfo().DateModeFixed, Bool16{0});
        QCOMPARE(d.SeiriPrevInfo().DateModePrint, Bool16{-1});
        // An invalid QDate stands for a cancelled calendar.
        answerNextDate(QDate());
        d.Command7->click();
        QCOMPARE(d.Label10->text(), QStringLiteral("2031/03/07"));
    }

    // キャンセル puts back the plug-in the dialog showed: its path, property lines and
    // comment here, and on the panel the company list with its choice and the preview's size.
    void cancelPutsBackThePlugin_data() {
        QTest::addColumn<QByteArray>("change");
        QTest::newRow("another plug-in chosen") << QByteArray("plain");
        QTest::newRow("a file that is no plug-in chosen") << QByteArray("bad");
        QTest::newRow("the plug-in cleared") << QByteArray("clear");
    }
    void cancelPutsBackThePlugin() {
        QFETCH(QByteArray, change);
        QTemporaryDir dir;
        BoardRig rig;
        frmOption& d = rig.dialog;
        // Starting from the dialog's own record leaves every field but these two at a value the
        // dialog accepts.
        OptionInfo info = d.GetOptionInfo();
        info.SeiriPrevInfo.UseSeiriPrev = 1;
        info.SeiriPrevInfo.SeiriPlgPath = writeFile(dir, "bar.4SP", kBarcodePlugin);
        d.SetOptionInfo(info);
        // Loading leaves no company chosen (-1), so one is picked here; otherwise a reload alone
        // would look the same as a restored choice. It is picked before show(), because cancel
        // goes back to what stood when the dialog was shown.
        rig.panel.Combo1->setCurrentIndex(1);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(d.Option1[5], Qt::LeftButton);
        const QStringList lines = listLines(d.List1);

        if (change == "clear") {
            d.Command11->click();
        } else {
            answerNextFileDlg(change == "plain" ? writeFile(dir, "plain.4SP", kPlainPlugin)
                                                : writeFile(dir, "bad.4SP", "hello\n"));
            d.Command1->click();
        }
        // Makes sure the change did something before it is undone. It takes both halves: the plain
        // plug-in cuts the lines from 10 to 6, the bad file keeps the lines but empties the
        // companies, and clearing empties the lines but keeps the companies.
        QVERIFY(listLines(d.List1) != lines || rig.panel.Combo1->count() != 2);
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);

        QVERIFY(!d.isVisible());
        QCOMPARE(d.txtSeiriPlgDir->text(), info.SeiriPrevInfo.SeiriPlgPath);
        QCOMPARE(listLines(d.List1), lines);
        QCOMPARE(d.txtPlginComment->toPlainText(), QStringLiteral("テスト用の整理券"));
        QCOMPARE(companies(rig.panel.Combo1), (QStringList{"甲交通", "乙バス"}));
        // Refilling the list is not enough, since a freshly loaded list has index -1; the choice
        // has to be set again after the names are in.
        QCOMPARE(rig.panel.Combo1->currentIndex(), 1);
        QCOMPARE(rig.panel.picSeirikenPrev->size(), QSize(150, 90));
    }

    // Loading the settings loads the stored plug-in; one that is gone is passed over silently
    // and its path kept.
    void loadingTheSettingsLoadsTheStoredPlugin() {
        QTemporaryDir dir;
        BoardRig rig;
        OptionInfo info = rig.dialog.GetOptionInfo();
        // The preview box isn't touched here, so the stored plug-in loads even though the preview
        // is switched off.
        info.SeiriPrevInfo.SeiriPlgPath = writeFile(dir, "bar.4SP", kBarcodePlugin);
        rig.dialog.SetOptionInfo(info);
        QCOMPARE(rig.dialog.List1->count(), 10);
        QCOMPARE(rig.panel.Combo1->count(), 2);

        // A second rig, because a failed load keeps what was shown and the first rig would still
        // hold the ten lines.
        BoardRig fresh;
        info.SeiriPrevInfo.SeiriPlgPath = dir.filePath("gone.4SP");
        fresh.dialog.SetOptionInfo(info);
        QVERIFY(fresh.messages.shown.isEmpty());
        QCOMPARE(fresh.dialog.List1->count(), 0);
        QCOMPARE(fresh.dialog.txtSeiriPlgDir->text(), dir.filePath("gone.4SP"));
        QCOMPARE(fresh.panel.Combo1->count(), 0);
    }
};

// Creates the QApplication that must exist before any widget is built, then runs the private
// slots. The moc file is included below because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(FrmOptionPluginTest)
#include "frm_option_plugin_test.moc"
