// The warnings under the options dialog's path boxes: each box shows its own check's finding,
// every opening checks afresh, キャンセル and the pickers' texts are checked like typing, and
// none of it stops OK.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "board/widgets/s_degit.h"
#include "options/widgets/colour_button.h"
#include "sound/wav_file.h"
#include "tests/options/option_dialog_rig.h"

using namespace Qt::StringLiterals;

namespace {

enum class Kind { Folder, Picture, Sound };

struct BoxAndWarning {
    QLineEdit* box;
    QLabel* warning;
};

BoxAndWarning boxAndWarning(frmOption& d, Kind kind, int index) {
    const auto i = static_cast<std::size_t>(index);
    switch (kind) {
        case Kind::Folder:
            return {d.Text2[i], d.lblFolderWarning[i]};
        case Kind::Picture:
            return {d.txtSelectPanel[i], d.lblPanelWarning[i]};
        case Kind::Sound:
            break;
    }
    return {d.txtSelectSound[i], d.lblSoundWarning[i]};
}

std::vector<QLabel*> allWarnings(frmOption& d) {
    std::vector<QLabel*> all(d.lblFolderWarning.begin(), d.lblFolderWarning.end());
    all.insert(all.end(), d.lblPanelWarning.begin(), d.lblPanelWarning.end());
    for (QLabel* warning : d.lblSoundWarning) {
        if (warning) all.push_back(warning);
    }
    return all;
}

// The warnings that show, as their texts.
QStringList shownWarnings(frmOption& d) {
    QStringList shown;
    for (QLabel* warning : allWarnings(d)) {
        if (!warning->isHidden()) shown << warning->text();
    }
    return shown;
}

}  // namespace

Q_DECLARE_METATYPE(Kind)

class FrmOptionWarningsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkdir(u"fare"_s));
        const int16_t samples[] = {0, 500, -500, 0};
        QVERIFY(writeWavFile(dir_.filePath(u"chime.wav"_s), samples, 8000, 1));
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(dir_.filePath(u"panel.bmp"_s), "BMP"));
    }

    // Every box is checked by the check of its kind and shows the finding under itself alone;
    // a path that serves takes the warning away again.
    void eachBoxShowsItsOwnFinding_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("index");
        for (int i = 0; i < 2; ++i) QTest::addRow("folder %d", i) << Kind::Folder << i;
        for (int i = 0; i < 3; ++i) QTest::addRow("picture %d", i) << Kind::Picture << i;
        for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10}) {
            QTest::addRow("sound %d", i) << Kind::Sound << i;
        }
    }
    void eachBoxShowsItsOwnFinding() {
        QFETCH(Kind, kind);
        QFETCH(int, index);
        DialogRig rig;
        frmOption& d = rig.dialog;
        d.Option3[1]->setChecked(true);
        d.show();
        QVERIFY(shownWarnings(d).isEmpty());

        const auto [box, warning] = boxAndWarning(d, kind, index);
        box->setText(dir_.filePath(u"gone"_s));
        const QString expected = kind == Kind::Folder ? u"フォルダーがありません"_s
                                 : kind == Kind::Picture
                                     ? u"画像を読み込めません：ファイルがありません"_s
                                     : u"音声ファイルとして開けません：ファイルがありません"_s;
        QCOMPARE(shownWarnings(d), QStringList{expected});
        QVERIFY(!warning->isHidden());
        QCOMPARE(warning->text(), expected);

        const QString good = kind == Kind::Folder    ? u"fare"_s
                             : kind == Kind::Picture ? u"panel.bmp"_s
                                                     : u"chime.wav"_s;
        box->setText(dir_.filePath(good));
        QVERIFY(shownWarnings(d).isEmpty());
        box->clear();
        QVERIFY(shownWarnings(d).isEmpty());
    }

    // A folder that goes while the dialog is hidden shows at the next opening; OK goes on as
    // ever, and the warning stays until the folder is back. Nothing is checked while the
    // dialog is hidden, and キャンセル's texts are checked as they come back.
    void everyOpeningChecksAfreshAndOkIsNotStopped() {
        QTemporaryDir here;
        QVERIFY(QDir(here.path()).mkdir(u"fare"_s));
        const QString fare = here.filePath(u"fare"_s);
        BoardRig rig;
        frmOption& d = rig.dialog;
        d.Text2[0]->setText(dir_.filePath(u"gone"_s));
        QVERIFY(d.lblFolderWarning[0]->isHidden());
        d.Text2[0]->setText(fare);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(shownWarnings(d).isEmpty());
        QTest::mouseClick(d.Command4, Qt::LeftButton);

        QVERIFY(QDir(fare).removeRecursively());
        d.show();
        QCOMPARE(shownWarnings(d), QStringList{u"フォルダーがありません"_s});
        d.Command8[0]->setBackColor(0x0000AA);
        QTest::mouseClick(d.Command4, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(rig.board.Degit[1]->BackColor(), 0x0000AAu);
        QVERIFY(rig.messages.shown.isEmpty());
        QCOMPARE(d.Text2[0]->text(), fare);

        d.show();
        QCOMPARE(shownWarnings(d), QStringList{u"フォルダーがありません"_s});
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        QVERIFY(QDir(here.path()).mkdir(u"fare"_s));
        d.show();
        QVERIFY(shownWarnings(d).isEmpty());

        d.txtSelectSound[1]->setText(dir_.filePath(u"gone.wav"_s));
        QCOMPARE(shownWarnings(d).size(), 1);
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        QCOMPARE(d.txtSelectSound[1]->text(), QString());
        QVERIFY(shownWarnings(d).isEmpty());
    }

  private:
    QTemporaryDir dir_;
};

QTEST_MAIN(FrmOptionWarningsTest)
#include "frm_option_warnings_test.moc"
