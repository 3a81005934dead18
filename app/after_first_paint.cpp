/*
 * Holds back a piece of work by counting the windows still unexposed. The watch filters their
 * events, and the last expose starts the settle timer. A fallback timer runs from construction,
 * and whichever timer fires first does the work. The watch then deletes itself.
 */
#include "app/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the windows' expose events; deletes itself when it has run its work.
class FirstPaintWatch final : public QObject {
  public:
    FirstPaintWatch(std::initializer_list<QWidget*> windows, std::function<void()> then,
                    int settleMs, int fallbackMs)
        : QObject(QCoreApplication::instance()), then_(std::move(then)), settleMs_(settleMs) {
        for (QWidget* widget : windows) {
            QWindow* window = widget->windowHandle();
            // A widget without a native window is not counted, as no expose event could ever count
            // it down.
            if (window == nullptr || window->isExposed()) continue;
            window->installEventFilter(this);
            ++unexposed_;
        }
        QTimer::singleShot(fallbackMs, this, &FirstPaintWatch::run);
        if (unexposed_ == 0) runAfterPaint();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Expose events also arrive when a window stops being exposed, so the state is checked as
        // well.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            // Each window counts down once; a later expose of it must not lower the count again.
            watched->removeEventFilter(this);
            if (--unexposed_ == 0) runAfterPaint();
        }
        return false;
    }

  private:
    // The window paints while its expose event is handled; the work comes after that.
    void runAfterPaint() { QTimer::singleShot(settleMs_, this, &FirstPaintWatch::run); }

    void run() {
        // Both timers lead here, and the second may fire before the deferred deletion.
        if (done_) return;
        done_ = true;
        then_();
        deleteLater();
    }

    std::function<void()> then_;
    int settleMs_;
    int unexposed_ = 0;
    bool done_ = false;
};

}  // namespace

void runAfterFirstPaint(std::initializer_list<QWidget*> windows, std::function<void()> then,
                        int settleMs, int fallbackMs) {
    new FirstPaintWatch(windows, std::move(then), settleMs, fallbackMs);
}
