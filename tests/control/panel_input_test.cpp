// The route and section input of the control panel: keypad rules and sounds, digit lists,
// page switch, the keypad keys' shape and the late-night switch, driven through the real widgets.

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "control/widgets/frmctl.h"
#include "control/widgets/keypad_button.h"
#include "tests/support/recording_panel_host.h"

namespace {

const QString kResetSound = "playSound reset.wav S1 0 0";
const QString kRouteSetSound = "playSound routeset.wav S1 0 0";

// Keys by caption: digits, "R" for 系統 (10) and "S" for 区間 (11).
int keyIndex(QChar key) {
    if (key == 'R') return 10;
    if (key == 'S') return 11;
    return key.digitValue();
}

void clickItem(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// The page a click at the middle of the input area would reach.
int frontPage(const frmCtl& panel) {
    QWidget* surface = panel.Frame1[0]->parentWidget();
    QWidget* hit = surface->childAt(panel.Frame1[0]->geometry().center());
    while (hit != nullptr && hit != panel.Frame1[0] && hit != panel.Frame1[1]) {
        hit = hit->parentWidget();
    }
    return hit == panel.Frame1[0] ? 0 : hit == panel.Frame1[1] ? 1 : -1;
}

}  // namespace

class PanelInputTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        host = std::make_unique<RecordingPanelHost>();
        panel = std::make_unique<frmCtl>(*host);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        host->calls.clear();
    }
    void cleanup() {
        panel.reset();
        host.reset();
    }

    void keypadFillsTheDisplays_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("section");
        QTest::newRow("route takes five digits") << "R123456"
                                                 << "12345"
                                                 << "";
        QTest::newRow("section takes three digits") << "S0071"
                                                    << ""
                                                    << "007";
        QTest::newRow("digits before any target go to the section") << "42"
                                                                    << ""
                                                                    << "42";
        QTest::newRow("route key empties the route only") << "S12R34R5"
                                                          << "5"
                                                          << "12";
        QTest::newRow("section key empties the section only") << "R77S9S"
                                                              << "77"
                                                              << "";
        QTest::newRow("switching back keeps typing") << "R12S3R"
                                                     << ""
                                                     << "3";
        QTest::newRow("full section ignores more") << "12345R9"
                                                   << "9"
                                                   << "123";
    }
    void keypadFillsTheDisplays() {
        QFETCH(QString, keys);
        QFETCH(QString, route);
        QFETCH(QString, section);
        for (QChar key : keys) {
            QTest::mouseClick(panel->CommandButton1[keyIndex(key)], Qt::LeftButton);
        }
        QCOMPARE(panel->Label2[0]->text(), route);
        QCOMPARE(panel->Label2[2]->text(), section);
        QCOMPARE(panel->routeInput(1), route);
        QCOMPARE(panel->sectionInput(1), section);
        // Every key sounds, also a digit that is ignored, and nothing else happens.
        QCOMPARE(host->calls, QStringList(keys.size(), kResetSound));
    }

    void keypadTargetStartsAsSection() {
        QCOMPARE(panel->keypadTarget(), frmCtl::KeypadTarget::Section);
        QTest::mouseClick(panel->CommandButton1[10], Qt::LeftButton);
        QCOMPARE(panel->keypadTarget(), frmCtl::KeypadTarget::Route);
    }

    void keypadCaptions() {
        for (int k = 0; k <= 9; ++k) {
            QCOMPARE(panel->CommandButton1[k]->text(), QString::number(k));
        }
        QCOMPARE(panel->CommandButton1[10]->text(), QString("系統"));
        QCOMPARE(panel->CommandButton1[11]->text(), QString("区間"));
    }

    void keypadKeysAreRounded() {
        for (int k = 0; k < 12; ++k) {
            const KeypadButton* key = panel->CommandButton1[k];
            QCOMPARE(key->size(), QSize(30, k == 0 ? 27 : 26));
            const QRegion mask = key->mask();
            QCOMPARE(mask, panel->ButtonRgn[k]);
            QCOMPARE(mask.boundingRect(), QRect(QPoint(2, 2), QPoint(27, 24)));
            // The corner pixels are cut, the margin trimmed, the edges next to them kept.
            for (QPoint out : {QPoint(2, 2), QPoint(27, 2), QPoint(2, 24), QPoint(27, 24),
                               QPoint(1, 10), QPoint(28, 10), QPoint(10, 1), QPoint(10, 25)}) {
                QVERIFY2(!mask.contains(out),
                         qPrintable(QString("%1,%2").arg(out.x()).arg(out.y())));
            }
            for (QPoint in :
                 {QPoint(3, 2), QPoint(2, 3), QPoint(26, 24), QPoint(27, 23), QPoint(15, 13)}) {
                QVERIFY2(mask.contains(in), qPrintable(QString("%1,%2").arg(in.x()).arg(in.y())));
            }
        }
        panel->releaseButtonRegions();
        for (const QRegion& region : panel->ButtonRgn) {
            QVERIFY(region.isEmpty());
        }
    }

    void digitListsSoundAndAreReadInOrder() {
        // Bring the lists to the front to click them.
        QTest::mouseDClick(panel->Frame1[1], Qt::LeftButton, {}, QPoint(3, 80));
        QCOMPARE(frontPage(*panel), 0);
        for (int j = 0; j < 5; ++j) {
            QCOMPARE(panel->List2[j]->count(), 10);
        }
        clickItem(panel->List2[0], 0);
        clickItem(panel->List2[2], 1);
        clickItem(panel->List2[3], 2);
        clickItem(panel->List2[4], 3);
        clickItem(panel->List3[0], 0);
        clickItem(panel->List3[2], 9);
        QCOMPARE(host->calls, QStringList() << kResetSound << kResetSound << kResetSound
                                            << kResetSound << kRouteSetSound << kRouteSetSound);
        // List2(1) and List3(1) have no selection and add nothing.
        QCOMPARE(panel->routeInput(0), QString("0123"));
        QCOMPARE(panel->sectionInput(0), QString("09"));
    }

    // The lists are made when their page first comes to the front; Tab then goes round
    // through them, left to right, and on to the reset button under them, as when they were
    // made with the panel.
    void digitListsAreMadeOnceTheirPageIsInFrontAndTabThroughThemInOrder() {
        QVERIFY(panel->List2[0] == nullptr);
        QCOMPARE(panel->routeInput(0), QString());
        QTest::mouseDClick(panel->Frame1[1], Qt::LeftButton, {}, QPoint(3, 80));
        QCOMPARE(frontPage(*panel), 0);
        QList<QWidget*> expected(panel->List2.begin(), panel->List2.end());
        expected.append(QList<QWidget*>(panel->List3.begin(), panel->List3.end()));
        expected.append(panel->Command1[0]);
        for (QWidget* control : expected) {
            QVERIFY(control != nullptr);
            QVERIFY(control->isVisibleTo(panel.get()));
        }
        // Dressed as the panel's other lists were.
        QCOMPARE(panel->List2[0]->style(), panel->Command1[0]->style());
        QCOMPARE(panel->List2[0]->font().pixelSize(), 11);

        QList<QWidget*> tabOrder{panel->List2[0]};
        for (QWidget* w = panel->List2[0]->nextInFocusChain(); tabOrder.size() < expected.size();
             w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(panel.get())) {
                tabOrder.append(w);
            }
        }
        QCOMPARE(tabOrder, expected);

        // Sent back and brought to the front again, the page keeps its lists.
        QListWidget* first = panel->List2[0];
        QTest::mouseDClick(panel->Frame1[0], Qt::LeftButton, {}, QPoint(3, 80));
        QTest::mouseDClick(panel->Frame1[1], Qt::LeftButton, {}, QPoint(3, 80));
        QCOMPARE(panel->List2[0], first);
    }

    void doubleClickSendsThePageBack() {
        // Until a stored page says otherwise, the keypad lies in front.
        QCOMPARE(frontPage(*panel), 1);
        QCOMPARE(panel->inputFrame(), int16_t(0));
        // The page behind is hidden, so that it is neither painted nor reached by Tab.
        QVERIFY(panel->Frame1[0]->isHidden());

        const QPoint blank(3, 80);  // a spot of the page not covered by any of its controls
        QVERIFY(panel->Frame1[1]->childAt(blank) == nullptr);
        QTest::mouseDClick(panel->Frame1[1], Qt::LeftButton, {}, blank);
        QCOMPARE(frontPage(*panel), 0);
        QCOMPARE(panel->inputFrame(), int16_t(1));
        QVERIFY(panel->Frame1[1]->isHidden());
        QVERIFY(!panel->Frame1[0]->isHidden());

        QVERIFY(panel->Frame1[0]->childAt(blank) == nullptr);
        QTest::mouseDClick(panel->Frame1[0], Qt::LeftButton, {}, blank);
        QCOMPARE(frontPage(*panel), 1);
        QCOMPARE(panel->inputFrame(), int16_t(0));
        QVERIFY(host->calls.isEmpty());
    }

    // What route setting puts back on a page reads back as the same route and section; the
    // page in use shows it, and nothing sounds.
    void aRouteShownOnAPageReadsBack_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("routeRead");
        QTest::addColumn<QString>("sectionRead");
        QTest::newRow("keypad") << 1 << "00123"
                                << "2"
                                << "00123"
                                << "2";
        QTest::newRow("keypad blank") << 1 << ""
                                      << ""
                                      << ""
                                      << "";
        QTest::newRow("lists, the first ones 0") << 0 << "123"
                                                 << "2"
                                                 << "00123"
                                                 << "002";
        QTest::newRow("lists full") << 0 << "98765"
                                    << "300"
                                    << "98765"
                                    << "300";
        QTest::newRow("lists blank") << 0 << ""
                                     << ""
                                     << ""
                                     << "";
    }
    void aRouteShownOnAPageReadsBack() {
        QFETCH(int, page);
        QFETCH(QString, route);
        QFETCH(QString, section);
        QFETCH(QString, routeRead);
        QFETCH(QString, sectionRead);
        // Something entered before, on both pages.
        for (QChar key : QString("R4444S44")) {
            QTest::mouseClick(panel->CommandButton1[keyIndex(key)], Qt::LeftButton);
        }
        panel->ensureDigitLists();
        for (QListWidget* list : panel->List2) clickItem(list, 4);
        for (QListWidget* list : panel->List3) clickItem(list, 4);
        host->calls.clear();

        panel->showRouteInput(page, route, section);

        QCOMPARE(panel->routeInput(page), routeRead);
        QCOMPARE(panel->sectionInput(page), sectionRead);
        QCOMPARE(panel->routeInput(1 - page), QString(page == 1 ? "44444" : "4444"));
        QCOMPARE(panel->sectionInput(1 - page), QString(page == 1 ? "444" : "44"));
        if (page == 0) {
            // A list without a digit shows no selection either.
            QCOMPARE(panel->List2[0]->currentItem() == nullptr ||
                         !panel->List2[0]->currentItem()->isSelected(),
                     route.isEmpty());
        }
        QVERIFY(host->calls.isEmpty());
    }

    // 深夜料金 tells the host at every change, on and off.
    void lateNightSwitchTellsTheHost() {
        QTest::mouseClick(panel->Check2, Qt::LeftButton);
        QTest::mouseClick(panel->Check2, Qt::LeftButton);
        QCOMPARE(host->calls, QStringList({"lateNightSwitched", "lateNightSwitched"}));
        QVERIFY(!panel->lateNight());
    }

    // The operator's pick tells the host; filling the list from the options does not.
    void companyPickTellsTheHost() {
        panel->Combo1->addItems({QStringLiteral("甲バス"), QStringLiteral("乙交通")});
        panel->Combo1->setCurrentIndex(-1);
        QVERIFY(host->calls.isEmpty());
        panel->Combo1->setFocus();
        QTest::keyClick(panel->Combo1, Qt::Key_Down);
        QCOMPARE(panel->companyIndex(), 0);
        QCOMPARE(host->calls, QStringList({"companyChosen"}));
    }

    void bothPagesLieOnTopOfEachOther() {
        QCOMPARE(panel->Frame1[0]->geometry(), panel->Frame1[1]->geometry());
    }

  private:
    std::unique_ptr<RecordingPanelHost> host;
    std::unique_ptr<frmCtl> panel;
};

QTEST_MAIN(PanelInputTest)
#include "panel_input_test.moc"
