/*
 * Puts a running simulator in a test's hands and works it through mouse clicks on its real
 * widgets. The constructor wires the recorders in, runs the start-up and fills in the options
 * unless a settings file gave them. A test then writes route and announcement files, sets a route
 * on the keypad and reads the board's cells back as values or as text.
 */
#include "tests/app/hakobe_fixture.h"

#include <stdexcept>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "control/widgets/keypad_button.h"
#include "platform/cp932.h"
#include "tests/control/fare_bytes.h"

HakobeFixture::HakobeFixture(bool withSpeech, const QString& settingsPath, bool voiceLater,
                             const std::function<void(HakobeFixture&)>& beforeStart) {
    // The board's view and the voice settings come from the user's configuration folder: a
    // test reads and writes Qt's test folder instead.
    QStandardPaths::setTestModeEnabled(true);
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    QDir(dir_.path()).mkdir(QStringLiteral("fare"));
    QDir(dir_.path()).mkdir(QStringLiteral("tape"));

    // Ownership of the engine passes to the caller; voice keeps a bare pointer for the test, and
    // the engine is given the address of voiceReleased, which therefore has to outlive it.
    mdlS_Tape::VoiceFactory createVoice = [this, withSpeech]() -> std::unique_ptr<SpeechEngine> {
        if (!withSpeech) return nullptr;
        auto engine = std::make_unique<RecordingSpeechEngine>(&voiceReleased);
        voice = engine.get();
        return engine;
    };
    system_ = std::make_unique<HakobeSystem>(HakobeSystem::Outside{
        .sound = observedSound,
        .createVoice = std::move(createVoice),
        .whenVoiceReady =
            voiceLater
                ? [this](QObject*, std::function<void()> then) { voiceReady = std::move(then); }
                : std::function<void(QObject*, std::function<void()>)>(),
        .messages = messages,
        .pump = pump,
        .settingsPath = settingsPath,
        .quit =
            [this] {
                ++quitCalls;
                // Copied at this moment because voiceReleased alone, read after the end, would not
                // show whether the release came before or after quitting.
                voiceReleasedAtQuit = voiceReleased;
                // As the program does; outside a running event loop it does nothing.
                QCoreApplication::quit();
            },
        .openFolder = {},
    });
    // Here the system exists but Form_Load has not run, and the options below are not set yet.
    if (beforeStart) beforeStart(*this);
    const bool loaded = system_->Form_Load();

    // Options read from a settings file stay as the file left them.
    if (loaded) return;
    editOptions([this](OptionInfo& o) {
        // No separator at the end: route setting adds it.
        o.DataDirInfo.FareDataDir = dir_.filePath(QStringLiteral("fare"));
        o.DataDirInfo.TapeDataDir = dir_.filePath(QStringLiteral("tape"));
        SoundInfo& s = o.SoundInfo;
        s.SndRouteSet = QStringLiteral("routeset.wav");
        s.SndReset = QStringLiteral("reset.wav");
        s.SndStepFile = QStringLiteral("step.wav");
        s.SndStepFile1 = QStringLiteral("step1.wav");
        s.SndStepFile2 = QStringLiteral("step2.wav");
        s.SndStepFile3 = QStringLiteral("step3.wav");
        s.SndTapeFile = QStringLiteral("tape.wav");
        s.SndTapeFile1 = QStringLiteral("tape1.wav");
        s.SndTapeFile2 = QStringLiteral("tape2.wav");
        s.SndTapeFile3 = QStringLiteral("tape3.wav");
    });
}

void HakobeFixture::makeVoice() {
    if (!voiceReady) throw std::logic_error("the system has not asked for its voice");
    // Emptied before the callback runs, so a second makeVoice throws unless the system has asked
    // again.
    std::exchange(voiceReady, {})();
}

void HakobeFixture::editOptions(const std::function<void(OptionInfo&)>& edit) {
    // The edit works on a full copy, so fields it leaves alone go back as they were.
    OptionInfo o = options();
    edit(o);
    system_->options().SetOptionInfo(o);
}

// The system refers to the recorders and its callbacks capture this fixture, so it goes first,
// while all the other members still exist.
HakobeFixture::~HakobeFixture() { system_.reset(); }

// A count of 9 over 4 records makes a file that promises more stops than it holds. With the
// default fares, stop 2 is written as 停2 with ticket 12 and, for k = 5, fare 205. Each name must
// have a code page 932 form, since encode's result is dereferenced.
void HakobeFixture::writeRoute(int route, int records, const Fares& fares,
                               std::optional<int> count) {
    QByteArray bytes;
    fare_bytes::appendInt16(bytes, count.value_or(records));
    for (int e = 1; e <= records; ++e) {
        bytes.append(fare_bytes::record(*cp932::encode(stopName(e)), stopTicket(e),
                                        [&](int k) { return fares(e, k); }));
    }
    fare_bytes::writeFile(farePath(QStringLiteral("%1.hy3").arg(route)), bytes);
}

void HakobeFixture::writeTape(int route, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += *cp932::encode(line) + "\r\n";
    fare_bytes::writeFile(dir_.filePath(QStringLiteral("tape/%1tp.csv").arg(route)), bytes);
}

QString HakobeFixture::farePath(const QString& name) const {
    return dir_.filePath(QStringLiteral("fare/") + name);
}

// Keys 10 and 11 choose which number the next digits go to: route 12, section 1 clicks 10, 1, 2,
// 11, 1 and then Command1[1].
void HakobeFixture::setRoute(const QString& route, const QString& section) {
    typeOnKeypad(10, route);
    typeOnKeypad(11, section);
    click(panel().Command1[1]);
}

void HakobeFixture::typeOnKeypad(int targetKey, const QString& digits) {
    click(panel().CommandButton1[targetKey]);
    // digitValue gives -1 for anything but a digit, so the string may hold digits only.
    for (QChar digit : digits) click(panel().CommandButton1[digit.digitValue()]);
}

void HakobeFixture::click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void HakobeFixture::selectDigit(QListWidget* list, int digit) {
    // visualItemRect is in viewport coordinates, which is why the click goes to the viewport and
    // not to the list.
    const QRect rect = list->visualItemRect(list->item(digit));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

const DegitValue& HakobeFixture::value(int cell) { return board().Degit[cell]->Value(); }

QString HakobeFixture::shown(int cell) { return board().Degit[cell]->model().shownText(); }

QList<DegitValue> HakobeFixture::values() {
    QList<DegitValue> all;
    // Cells count from 1 but the list from 0: cell 40 is at index 39.
    for (int i = 1; i <= 40; ++i) all << value(i);
    return all;
}

// The prefix keeps a text 2 (t:2) apart from a number 2 (n:2).
QString describe(const DegitValue& value) {
    if (const auto* text = std::get_if<QString>(&value)) return QStringLiteral("t:") + *text;
    return QStringLiteral("n:") + valueText(value);
}
