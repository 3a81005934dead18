// Thousands of operator actions in a random order from a fixed seed, through the real panel and
// board: route settings good and bad on both input pages, steps both ways, display clear,
// backlight, announcements, the options dialog and long stop names scrolling. After every
// action the board, the panel's buttons and the messages must agree with what the operator
// did; at the end the settings written at exit must read back to the same state.

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "board/widgets/form1.h"
#include "control/widgets/frmctl.h"
#include "control/widgets/keypad_button.h"
#include "options/widgets/frm_option.h"
#include "options/widgets/mdl_ini_io.h"
#include "platform/cp932.h"
#include "settings/settings_file.h"
#include "settings/settings_format.h"
#include "sound/mdl_s_tape.h"
#include "tests/app/hakobe_fixture.h"
#include "tests/control/fare_bytes.h"

namespace {

constexpr unsigned kSeed = 20241220;
constexpr int kActions = 3000;

// A route the soak can set: its stops, and the section choices that set it or are refused.
struct SoakRoute {
    int number;
    int count;  // the record count written in front; 0 makes a route with no data
    bool longNames;
};

// 5 and 12 are ordinary, 40 has names far wider than the stop-name display, 7 has no data
// and 9 has no file at all.
const SoakRoute kRoutes[] = {{5, 8, false}, {12, 3, false}, {40, 40, true}, {7, 0, false}};
constexpr int kMissingRoute = 9;
const int kSections[] = {1, 2, 3, 8, 39, 40, 41, 250};

QString soakStopName(const SoakRoute& route, int e) {
    if (!route.longNames) return stopName(e);
    return QStringLiteral("%1番目の停留所・市民病院前中央通り三丁目東口バスターミナル").arg(e);
}

int16_t soakFare(int route, int e, int k) { return static_cast<int16_t>(route * 7 + e * 100 + k); }

void writeSoakRoute(HakobeFixture& f, const SoakRoute& route) {
    QByteArray bytes;
    fare_bytes::appendInt16(bytes, route.count);
    for (int e = 1; e <= route.count; ++e) {
        bytes.append(fare_bytes::record(*cp932::encode(soakStopName(route, e)), stopTicket(e),
                                        [&](int k) { return soakFare(route.number, e, k); }));
    }
    fare_bytes::writeFile(f.farePath(QStringLiteral("%1.hy3").arg(route.number)), bytes);
}

const SoakRoute* routeNumbered(int number) {
    for (const SoakRoute& route : kRoutes) {
        if (route.number == number) return &route;
    }
    return nullptr;
}

// The panel's message for a route setting refused for each reason.
QString refusal(const SoakRoute* route, int section) {
    if (route == nullptr) return QStringLiteral("指定した系統のデータがありません...");
    if (route->count == 0) {
        return QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
    }
    // The last stop is where the route ends, never where it starts.
    if (section > route->count - 1) {
        return QStringLiteral(
            "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");
    }
    return {};
}

void selectDigits(HakobeFixture& f, const auto& lists, const QString& digits) {
    for (qsizetype j = 0; j < digits.size(); ++j) {
        f.selectDigit(lists[j], digits[j].digitValue());
    }
}

// What the operator has done, as far as the board must show it.
struct Expected {
    const SoakRoute* route = nullptr;  // the route last set successfully
    // The cells show the row's fares from the section of the last successful route setting, a
    // refused one changing nothing; cell 40 is checked while that section reaches it.
    bool lastCellShowsTheRow = false;
    int pos = 0;  // DataPos
    bool cleared = false;
    int messages = 0;
    // How often each kind of event came up, so that the soak shows it reached them all.
    int routesSet[2] = {0, 0};  // by page
    int announcementSteps = 0;
    int dialogs = 0;
};

class Soak {
  public:
    explicit Soak(HakobeFixture& f) : f_(f) {}

    void run(int actions) {
        for (step_ = 0; step_ < actions && !QTest::currentTestFailed(); ++step_) {
            const int action = pick(100);
            if (action < 22) {
                setRoute(pick(2));
            } else if (action < 52) {
                stepData(pick(2));
            } else if (action < 60) {
                displayClear();
            } else if (action < 68) {
                f_.click(f_.panel().Option4[pick(3)]);
                what_ = QStringLiteral("backlight");
            } else if (action < 88) {
                announcement(pick(3));
            } else if (action < 90) {
                // OK draws the stop name again even while the display is clear, so the
                // dialog is opened only while it is not.
                if (!e_.cleared) optionsDialog();
                what_ = QStringLiteral("設定... OK");
            } else {
                // Let the stop-name display's timers run, so that a long name scrolls.
                QTest::qWait(2);
                what_ = QStringLiteral("wait");
            }
            check();
        }
    }

    const Expected& expected() const { return e_; }

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void setRoute(int page) {
        const int numbers[] = {5, 12, 40, 7, kMissingRoute};
        const int number = numbers[pick(5)];
        const int section = kSections[pick(std::size(kSections))];
        what_ = QStringLiteral("route %1 section %2 on page %3").arg(number).arg(section).arg(page);
        if (page == 1) {
            f_.typeOnKeypad(10, QString::number(number));
            f_.typeOnKeypad(11, QString::number(section));
        } else {
            f_.panel().ensureDigitLists();
            selectDigits(f_, f_.panel().List2,
                         QStringLiteral("%1").arg(number, 5, 10, QChar(u'0')));
            selectDigits(f_, f_.panel().List3,
                         QStringLiteral("%1").arg(section, 3, 10, QChar(u'0')));
        }
        what_ += QStringLiteral(" [%1/%2]")
                     .arg(f_.panel().routeInput(page), f_.panel().sectionInput(page));
        const int shownBefore = static_cast<int>(f_.messages.shown.size());
        f_.click(f_.panel().Command1[page]);
        // While display clear is on the input pages are locked: nothing happens.
        if (e_.cleared) return;

        const SoakRoute* route = routeNumbered(number);
        const QString reason = refusal(route, section);
        if (!reason.isEmpty()) {
            ++e_.messages;
            if (f_.messages.shown.size() == shownBefore + 1) {
                const QString file = f_.farePath(QStringLiteral("%1.hy3").arg(number));
                QCOMPARE(f_.messages.shown.last().text,
                         reason + "\r\nファイル：" + QDir::toNativeSeparators(file));
            }
            return;
        }
        e_.lastCellShowsTheRow = section <= 40;
        e_.route = route;
        e_.pos = section - 1;
        ++e_.routesSet[page];
    }

    void stepData(int direction) {
        what_ = direction == 0 ? QStringLiteral("データ戻し") : QStringLiteral("データ送り");
        f_.click(f_.panel().Command2[direction]);
        if (e_.route == nullptr || e_.cleared) return;
        e_.pos = std::clamp(e_.pos + (direction == 0 ? -1 : 1), 0, e_.route->count - 1);
    }

    void displayClear() {
        what_ = QStringLiteral("表示消去");
        f_.click(f_.panel().Check1);
        if (e_.route != nullptr) e_.cleared = !e_.cleared;
    }

    void announcement(int button) {
        QPushButton* buttons[] = {f_.panel().cmdTapeNext, f_.panel().cmdTapeBack,
                                  f_.panel().cmdTapeStop};
        const char* names[] = {"送り", "戻し", "■"};
        what_ = QString::fromUtf8(names[button]);
        f_.click(buttons[button]);
        // An announcement with its step flag set steps the fares one row its own way.
        const int moved = f_.fares().DataPos - e_.pos;
        if (e_.route == nullptr || e_.cleared || button == 2) return;
        const int way = button == 0 ? 1 : -1;
        QVERIFY2(moved == 0 || moved == way,
                 qPrintable(what_ + QStringLiteral(" moved %1").arg(moved)));
        e_.pos += moved;
        if (moved != 0) ++e_.announcementSteps;
    }

    void optionsDialog() {
        frmOption& dialog = f_.system().options();
        const OptionInfo before = f_.options();
        bool ran = false;
        QTimer::singleShot(0, &dialog, [&] {
            ran = true;
            QTest::mouseClick(dialog.Command4, Qt::LeftButton);
        });
        f_.click(f_.panel().Command4);
        QVERIFY(ran);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(f_.options(), before);
        ++e_.dialogs;
    }

    void check() {
        const QByteArray where =
            QStringLiteral("after action %1 (%2)").arg(step_).arg(what_).toUtf8();
        frmCtl& panel = f_.panel();
        FareTable& fares = f_.fares();

        QVERIFY2(f_.messages.shown.size() == e_.messages,
                 where + " messages: " + QByteArray::number(f_.messages.shown.size()) + " " +
                     (f_.messages.shown.isEmpty() ? QByteArray()
                                                  : f_.messages.shown.last().text.toUtf8()));
        QVERIFY2(!f_.system().options().isVisible(), where);

        const bool routeSet = e_.route != nullptr;
        // Stepping and display clear only after a successful route setting; while the display
        // is clear, the input pages and the steps are locked.
        QVERIFY2(panel.Check1->isEnabled() == routeSet, where);
        QVERIFY2(panel.Check1->isChecked() == e_.cleared, where);
        for (int d = 0; d < 2; ++d) {
            QVERIFY2(panel.Command2[d]->isEnabled() == (routeSet && !e_.cleared), where);
        }
        QVERIFY2(panel.Frame1[0]->isEnabled() == !e_.cleared, where);
        QVERIFY2(panel.Frame1[1]->isEnabled() == !e_.cleared, where);
        // Exactly one backlight is chosen.
        QVERIFY2(panel.Option4[0]->isChecked() + panel.Option4[1]->isChecked() +
                         panel.Option4[2]->isChecked() ==
                     1,
                 where);

        const mdlS_Tape& tape = f_.system().tape();
        QVERIFY2(tape.GetTapePos() >= 0 && tape.GetTapePos() <= tape.GetTapeCount(), where);

        if (!routeSet) return;
        QVERIFY2(fares.DataCount == e_.route->count, where);
        QVERIFY2(fares.DataPos >= 0 && fares.DataPos < fares.DataCount, where);
        QVERIFY2(fares.DataPos == e_.pos, where + " DataPos " + QByteArray::number(fares.DataPos) +
                                              " expected " + QByteArray::number(e_.pos));
        const int row = e_.pos + 1;
        if (e_.cleared) {
            QVERIFY2(f_.system().shownChimei().isEmpty(), where);
            return;
        }
        QVERIFY2(f_.system().shownChimei() == soakStopName(*e_.route, row), where);
        // The last cell shows the row's fare.
        if (e_.lastCellShowsTheRow) {
            QVERIFY2(describe(f_.value(40)) == describe(soakFare(e_.route->number, row, 40)),
                     where + " cell 40: " + describe(f_.value(40)).toUtf8());
        }
    }

    HakobeFixture& f_;
    std::mt19937 random_{kSeed};
    Expected e_;
    int step_ = 0;
    QString what_;
};

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    void randomOperationKeepsTheBoardConsistentAndTheSettingsSurvive() {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("soak.in4"));
        const QString again = dir.filePath(QStringLiteral("again.in4"));
        OptionInfo optionsAtExit;
        {
            HakobeFixture f(true, dir.filePath(QStringLiteral("none.in4")));
            for (const SoakRoute& route : kRoutes) writeSoakRoute(f, route);
            // Route 5's first announcement steps the fares; route 40's second one.
            f.writeTape(5, {"次は停2,1,1", "次は停3,0,2", "終点です,1,3"});
            f.writeTape(40, {"発車します,0,0", "次の停留所,1,1"});

            Soak soak(f);
            soak.run(kActions);
            if (QTest::currentTestFailed()) return;
            // Each kind of refusal came up, and the route was set from both pages.
            const Expected& seen = soak.expected();
            QVERIFY(seen.messages > 10);
            QVERIFY(seen.routesSet[0] > 10);
            QVERIFY(seen.routesSet[1] > 10);
            QVERIFY(seen.announcementSteps > 0);
            QVERIFY(seen.dialogs > 10);

            optionsAtExit = f.options();
            f.system().settingsFile().setPath(out);
            f.panel().close();
            QCOMPARE(f.quitCalls, 1);
        }

        // The next start reads what the exit wrote, and writes it again unchanged.
        StoredSettings read = defaultStoredSettings(QDate(2000, 1, 1));
        loadSettingsFile(out, read);
        QCOMPARE(read.OptionInfo, optionsAtExit);
        {
            HakobeFixture next(true, out);
            QVERIFY(next.messages.shown.isEmpty());
            QCOMPARE(next.options(), optionsAtExit);
            next.system().settingsFile().setPath(again);
            next.panel().close();
        }
        QCOMPARE(contentOf(again), contentOf(out));
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
