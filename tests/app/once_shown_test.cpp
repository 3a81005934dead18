// The start as the program wires it: once both windows are painted the window icon is set and
// the audio module loads, and the announcement group then shows whether there is a voice.

#include <QApplication>
#include <QGroupBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/hakobe_system.h"
#include "app/once_shown.h"
#include "app/ui_pump.h"
#include "control/widgets/frmctl.h"
#include "platform/message_host.h"
#include "sound/audio_module.h"
#include "sound/module_sound_player.h"

class OnceShownTest : public QObject {
    Q_OBJECT

  private slots:
    void theVoiceComesOnceTheWindowsAreShown_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("caption");
        QTest::newRow("module") << QStringLiteral(HAKOBE_AUDIO_MODULE) << "音合使用可";
        // No file exists at this path, so this row covers a start where the module cannot load.
        QTest::newRow("no module")
            << QStringLiteral("/nonexistent/hakobe-audio.so") << "音合使用不可";
    }
    void theVoiceComesOnceTheWindowsAreShown() {
        QFETCH(QString, module);
        QFETCH(QString, caption);
        QStandardPaths::setTestModeEnabled(true);
        QTemporaryDir folder;
        // Declared before the system, as are the folder and the flag, so what the callbacks
        // capture by reference outlives it.
        AudioModule audio(module);
        ModuleSoundPlayer sound(audio);
        RecordingMessageHost messages;
        QtUiPump pump;
        bool voiceAsked = false;
        HakobeSystem system({
            .sound = sound,
            .createVoice =
                [&] {
                    // Set on the request itself, whether or not an engine results, so the wait
                    // below also ends in the row without a module.
                    voiceAsked = true;
                    return audio.createSpeechEngine(folder.filePath("speech.ini"), {});
                },
            .whenVoiceReady =
                [&audio](QObject* context, std::function<void()> then) {
                    audio.whenLoaded(context, std::move(then));
                },
            .messages = messages,
            .pump = pump,
            .settingsPath = {},
            .quit = {},
            .openFolder = {},
        });
        // Cleared first, so an icon found later must have been set during this start.
        QApplication::setWindowIcon(QIcon());
        system.Form_Load();
        finishStartingOnceShown(system, audio);
        // Nothing may be asked for during the calls above; the request comes only when the event
        // loop runs, which the waiting check below does.
        QVERIFY(!voiceAsked);
        QTRY_VERIFY_WITH_TIMEOUT(voiceAsked, 10000);
        // Checked without waiting, so the icon has to be in place by the time the voice is asked
        // for.
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(system.panel().grpS_Tape->title(), caption);
        QCOMPARE(system.panel().grpS_Tape->isEnabled(), caption == "音合使用可");
        // A missing module shows only in the group's caption and disabled state, with no message
        // box.
        QVERIFY(messages.shown.isEmpty());
    }
};

QTEST_MAIN(OnceShownTest)
#include "once_shown_test.moc"
