#pragma once

#include <memory>

#include <QString>

#include "sound/sound_ports.h"

class QWidget;

// The announcements' use of the speech engine. The announcement list and its position live
// with the control panel, which hands over the sentence to speak.

// Stops what is being said, speaks the sentence and stops again when the engine reports a
// failure, so that it is ready for the next one.
void TapeSpeak(SpeechEngine& voice, const QString& text);

// Button ■.
void TapeStop(SpeechEngine& voice);

// Button 調整: the engine's dialog "音声の調節" over the control panel.
void TapeAdjust(SpeechEngine& voice, QWidget* controlPanel);

// At exit: drops the engine, which stops and frees it.
void TapeRelease(std::unique_ptr<SpeechEngine>& voice);
