#include "sound/ui_wait.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// The waits running now, one inside another when a timer's handler waits in turn.
int waitsRunning = 0;

}  // namespace

UiWaitScope::UiWaitScope() { ++waitsRunning; }
UiWaitScope::~UiWaitScope() { --waitsRunning; }

bool uiWaitRunning() { return waitsRunning > 0; }

void waitUntil(const std::function<bool()>& done, int pollMs) {
    if (done()) {
        return;
    }
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(pollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    poll.start();
    const UiWaitScope running;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void waitFor(int ms) {
    if (ms <= 0) {
        return;
    }
    QEventLoop loop;
    // A coarse timer, Qt's choice for long waits, may end up to 5 % early.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const UiWaitScope running;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
