/*
 * Passes the announcement controls on to the speech engine it is given; no state is kept here
 * between calls.
 */
#include "sound/tape_speech.h"

void TapeSpeak(SpeechEngine& voice, const QString& text) {
    voice.StopSpeech();
    voice.SpeakText(text);
    if (voice.SpeechStatus() == -1) {
        voice.StopSpeech();
    }
}

void TapeStop(SpeechEngine& voice) { voice.StopSpeech(); }

void TapeAdjust(SpeechEngine& voice, QWidget* controlPanel) {
    voice.ShowAdjustDialog(controlPanel, QStringLiteral("音声の調節"));
}

// The caller's pointer is null afterwards, so the other calls need a new engine first.
void TapeRelease(std::unique_ptr<SpeechEngine>& voice) { voice.reset(); }
