#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Turns a file filter of (description, pattern) items, each ended by a NUL and the list by one
// more, into the name filters of Qt's file dialog: "Waveサウンド(*.wav)" as it is, "Wave" as
// "Wave (*.wav)", and a pattern list "*.wav;*.mp3" as "*.wav *.mp3". A damaged filter gives
// the pairs it holds whole; with none, the dialog offers every file.
QStringList fileDialogNameFilters(QStringView filter);
