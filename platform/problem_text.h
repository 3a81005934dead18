#pragma once

#include <QString>

// The text a problem is reported with: what failed, the file's name and why, as
// "音を鳴らせません（S2）：step.wav 中身を WAV・MP3・MIDI として読めません". The folder is left
// out, so that the text fits the one line it is shown on: the name is what tells the operator
// which of their files it is. Without a path, what failed and why.
QString problemText(const QString& failure, const QString& path, const QString& reason);
