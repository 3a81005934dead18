#include "recording/widgets/window_paints.h"

#include <QEvent>

WindowPaints::WindowPaints(QList<QWidget*> windows, QObject* parent) : QObject(parent) {
    for (QWidget* window : windows) {
        if (!window) continue;
        windows_.append(window);
        window->installEventFilter(this);
    }
}

WindowPaints::~WindowPaints() {
    for (const QPointer<QWidget>& window : windows_) {
        if (window) window->removeEventFilter(this);
    }
}

bool WindowPaints::changed() const {
    if (changed_) return true;
    for (const QPointer<QWidget>& window : windows_) {
        if (!window || !window->isVisible() || window->isMinimized()) return true;
    }
    return false;
}

bool WindowPaints::eventFilter(QObject*, QEvent* event) {
    // Seen before the window's own handler, which paints what changed. The recording's own
    // drawing (QWidget::render) sends paint events only, no update request.
    const QEvent::Type type = event->type();
    if (type == QEvent::UpdateRequest || type == QEvent::Resize) changed_ = true;
    return false;
}
