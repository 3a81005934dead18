/*
 * Checks the dialog for rate, pitch and volume, first alone and then as the engine opens it. In
 * the engine tests the opening call blocks, so the user's part is queued beforehand as a timer
 * callback that moves the sliders and closes the dialog. After the call returns, the tests compare
 * the engine's settings and the settings file: confirming changes both, cancelling neither.
 */
#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "sound/engines/espeak_speech_engine.h"
#include "sound/tape_speech.h"
#include "sound/widgets/speech_adjust_dialog.h"

class SpeechAdjustDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheGivenSettingsUnderItsTitle();
    void defaultsButtonRestoresTheStandardVoice();
    void confirmedValuesApplyToTheEngineAndAreKept();
    void cancelledValuesAreDropped();
};

void SpeechAdjustDialogTest::showsTheGivenSettingsUnderItsTitle() {
    QWidget panel;
    // The three values are rate, pitch and volume, in this order.
    SpeechAdjustDialog dialog(&panel, QStringLiteral("音声の調節"), SpeechSettings{250, 70, 120});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("音声の調節"));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.parentWidget(), &panel);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its arguments.
    QCOMPARE(dialog.settings(), (SpeechSettings{250, 70, 120}));
    dialog.slider(SpeechAdjustDialog::Rate)->setValue(400);
    QCOMPARE(dialog.settings().rate, 400);

    const QString pngDir = qEnvironmentVariable("HAKOBE_PNG_DIR");
    // The dialog is shown and saved as a picture only when the variable names a folder; otherwise
    // this test opens no window.
    if (!pngDir.isEmpty()) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.grab().save(pngDir + QStringLiteral("/speech_adjust_dialog.png"));
    }
}

void SpeechAdjustDialogTest::defaultsButtonRestoresTheStandardVoice() {
    SpeechAdjustDialog dialog(nullptr, QStringLiteral("音声の調節"), SpeechSettings{400, 0, 10});
    QTest::mouseClick(dialog.defaultsButton(), Qt::LeftButton);
    QCOMPARE(dialog.settings(), SpeechSettings{});
}

namespace {

// Acts on the modal dialog once it is up, since the engine's call blocks until it closes.
void whenDialogOpens(std::function<void(SpeechAdjustDialog*)> act) {
    // Fires in the event loop that runs while the dialog is open, so it must be set before the
    // blocking call. The action is captured by copy, because this function has returned by then.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<SpeechAdjustDialog*>(QApplication::activeModalWidget());
        // If the active modal widget is missing or of another type, the visible top-level windows
        // are searched for the dialog.
        if (!dialog) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* found = qobject_cast<SpeechAdjustDialog*>(widget);
                    found && found->isVisible()) {
                    dialog = found;
                }
            }
        }
        QVERIFY(dialog);
        act(dialog);
    });
}

}  // namespace

void SpeechAdjustDialogTest::confirmedValuesApplyToTheEngineAndAreKept() {
    QTemporaryDir dir;
    const QString path = dir.filePath("speech.ini");
    EspeakSpeechEngine::Creation creation = EspeakSpeechEngine::create(path, &adjustSpeech);
    QVERIFY2(creation.engine, qPrintable(creation.failure));
    QWidget panel;
    whenDialogOpens([](SpeechAdjustDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("音声の調節"));
        dialog->slider(SpeechAdjustDialog::Rate)->setValue(300);
        dialog->slider(SpeechAdjustDialog::Pitch)->setValue(80);
        dialog->slider(SpeechAdjustDialog::Volume)->setValue(60);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    // No title is passed here, so the one checked in the callback is supplied on the way to the
    // dialog. The call returns once the OK click has closed it.
    TapeAdjust(*creation.engine, &panel);
    QCOMPARE(creation.engine->settings(), (SpeechSettings{300, 80, 60}));
    // Read while the engine still lives, so the values must have been written on confirming and
    // not at the engine's end.
    QCOMPARE(loadSpeechSettings(path), (SpeechSettings{300, 80, 60}));
    // A new engine starts with what was kept.
    creation.engine.reset();
    // The first engine is gone, so the values can come only from the file at the same path.
    EspeakSpeechEngine::Creation again = EspeakSpeechEngine::create(path, &adjustSpeech);
    QVERIFY(again.engine);
    QCOMPARE(again.engine->settings(), (SpeechSettings{300, 80, 60}));
}

void SpeechAdjustDialogTest::cancelledValuesAreDropped() {
    QTemporaryDir dir;
    const QString path = dir.filePath("speech.ini");
    EspeakSpeechEngine::Creation creation = EspeakSpeechEngine::create(path, &adjustSpeech);
    QVERIFY2(creation.engine, qPrintable(creation.failure));
    whenDialogOpens([](SpeechAdjustDialog* dialog) {
        // Moved first, so that there is a changed value to drop.
        dialog->slider(SpeechAdjustDialog::Rate)->setValue(300);
        dialog->reject();
    });
    creation.engine->ShowAdjustDialog(nullptr, QStringLiteral("音声の調節"));
    QCOMPARE(creation.engine->settings(), SpeechSettings{});
    // Neither creating the engine nor cancelling its dialog writes a settings file.
    QVERIFY(!QFile::exists(path));
}

// Q_OBJECT stands in a source file here, so the code generated for it is included below, after the
// class declaration.
QTEST_MAIN(SpeechAdjustDialogTest)
#include "speech_adjust_dialog_test.moc"
