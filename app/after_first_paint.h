#pragma once

#include <functional>
#include <initializer_list>

class QWidget;

// Runs then once, from the event loop, settleMs after each of the shown windows has been
// exposed and so painted for the first time; or after fallbackMs when one of them is not
// exposed by then (shown minimised, say). For work that can wait until the user sees the
// windows and they have settled.
void runAfterFirstPaint(std::initializer_list<QWidget*> windows, std::function<void()> then,
                        int settleMs, int fallbackMs);
