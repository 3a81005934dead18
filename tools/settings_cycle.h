#pragma once

#include <QStringList>

// settings cycle IN.in4 OUT.in4 [--ok] [--pages DIR]: the simulator started offscreen on IN,
// which it claims as the program does, the options dialog confirmed with OK and its pages
// drawn when asked, then the confirmed exit, whose save writes OUT. Every question is answered
// with its first button.
int runSettingsCycle(const QStringList& args);
