// The whole simulator over recording fakes, as the operator drives it: showing a stop, setting
// a route, writing the settings file and starting up. Waits are written down, not slept, so
// that the figures are the work alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/hakobe_system.h"
#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "control/widgets/keypad_button.h"
#include "options/widgets/frm_option.h"
#include "options/widgets/mdl_ini_io.h"
#include "platform/cp932.h"
#include "tests/control/fare_bytes.h"
#include "tests/support/recording_message_host.h"
#include "tests/support/recording_sound_player.h"

namespace {

// Lets the windows paint as the real pump does; the lamp test's three seconds pass at once.
class NoSleepPump final : public UiPump {
  public:
    void letEventsRun() override { QCoreApplication::processEvents(); }
    void block(int ms) override { blocked += ms; }
    int64_t blocked = 0;
};

// Counts the paint events of the widgets it watches.
class PaintCounter final : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int64_t paints = 0;
};

// Ten characters, as long a name as most stops have: 中央三丁目 and a five-character tail.
QString stopName(int e) {
    return QStringLiteral("中央三丁目停留所%1").arg(e % 100, 2, 10, QChar(u'0'));
}

// Fares in 10-yen steps from 100 to 690 yen, as a route has a few dozen distinct fares; every
// cell shows another fare at the next stop, so that all 40 change on each step.
int16_t fare(int e, int k) { return static_cast<int16_t>(100 + 10 * ((e * 7 + k * 3) % 60)); }

class System {
  public:
    System() {
        if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
        QDir(dir_.path()).mkdir(QStringLiteral("fare"));
        QDir(dir_.path()).mkdir(QStringLiteral("tape"));
        system_ = std::make_unique<HakobeSystem>(HakobeSystem::Outside{
            .sound = sound,
            .createVoice = [] { return std::unique_ptr<SpeechEngine>(); },
            .whenVoiceReady = {},
            .messages = messages,
            .pump = pump,
            .settingsPath = dir_.filePath(QStringLiteral("hakobe.in4")),
            .quit = {},
            .openFolder = {},
        });
        system_->Form_Load();
        OptionInfo o = system_->options().GetOptionInfo();
        o.DataDirInfo.FareDataDir = dir_.filePath(QStringLiteral("fare"));
        o.DataDirInfo.TapeDataDir = dir_.filePath(QStringLiteral("tape"));
        system_->options().SetOptionInfo(o);
        QCoreApplication::processEvents();
    }

    // Route <route> with `stops` stops, typed on the keypad with section 1.
    void writeAndEnterRoute(int route, int stops) {
        QByteArray bytes;
        fare_bytes::appendInt16(bytes, stops);
        for (int e = 1; e <= stops; ++e) {
            bytes.append(fare_bytes::record(*cp932::encode(stopName(e)), e + 10,
                                            [e](int k) { return fare(e, k); }));
        }
        fare_bytes::writeFile(dir_.filePath(QStringLiteral("fare/%1.hy3").arg(route)), bytes);
        frmCtl& panel = system_->panel();
        const auto type = [&](int key, const QString& digits) {
            panel.CommandButton1[key]->click();
            for (QChar digit : digits) panel.CommandButton1[digit.digitValue()]->click();
        };
        type(10, QString::number(route));
        type(11, QStringLiteral("1"));
    }

    HakobeSystem& operator*() { return *system_; }
    HakobeSystem* operator->() { return system_.get(); }

    RecordingSoundPlayer sound;
    RecordingMessageHost messages;
    NoSleepPump pump;

  private:
    QTemporaryDir dir_;
    std::unique_ptr<HakobeSystem> system_;
};

// One stop shown: 40 fare cells and a ten-character stop name, the windows painted.
void BM_DispDataFullRow(benchmark::State& state) {
    System system;
    system.writeAndEnterRoute(5, 30);
    system->route().RouteSet(1);
    PaintCounter labels;
    PaintCounter cells;
    for (int k = 1; k <= 40; ++k) {
        system->board().lblSeiriNum[k]->installEventFilter(&labels);
        system->board().Degit[k]->installEventFilter(&cells);
    }
    int16_t n = 1;
    for (auto _ : state) {
        n = n == 30 ? 1 : n + 1;
        system->route().DispData(n);
        // Back in the event loop after the handler, as in the program: the name is painted.
        QCoreApplication::processEvents();
    }
    // Per stop shown: how many of the 40 ticket labels and 40 cells were painted again.
    const double stops = static_cast<double>(state.iterations());
    state.counters["label_paints"] = static_cast<double>(labels.paints) / stops;
    state.counters["cell_paints"] = static_cast<double>(cells.paints) / stops;
    if (system->board().Degit[40]->model().shownText().isEmpty()) {
        state.SkipWithError("the route was not set");
    }
}
BENCHMARK(BM_DispDataFullRow)->Unit(benchmark::kMillisecond);

// リセット: the fare file read, the lamp test (its wait written down) and the first stop shown.
void BM_RouteSet(benchmark::State& state) {
    System system;
    const int stops = static_cast<int>(state.range(0));
    system.writeAndEnterRoute(7, stops);
    for (auto _ : state) {
        system->route().RouteSet(1);
    }
    if (system->fares().DataCount != stops) state.SkipWithError("the route was not read");
}
BENCHMARK(BM_RouteSet)->Arg(2)->Arg(301)->Unit(benchmark::kMillisecond);

// The settings file written at the exit.
void BM_SaveIni(benchmark::State& state) {
    System system;
    for (auto _ : state) {
        system->settingsFile().SaveIni();
    }
}
BENCHMARK(BM_SaveIni)->Unit(benchmark::kMillisecond);

// Both windows made, placed and shown, in a process whose Qt is already running.
void BM_StartUpInProcess(benchmark::State& state) {
    RecordingSoundPlayer sound;
    RecordingMessageHost messages;
    NoSleepPump pump;
    for (auto _ : state) {
        HakobeSystem system(HakobeSystem::Outside{
            .sound = sound,
            .createVoice = [] { return std::unique_ptr<SpeechEngine>(); },
            .whenVoiceReady = {},
            .messages = messages,
            .pump = pump,
            .settingsPath = {},
            .quit = {},
            .openFolder = {},
        });
        system.Form_Load();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_StartUpInProcess)->Unit(benchmark::kMillisecond);

}  // namespace
