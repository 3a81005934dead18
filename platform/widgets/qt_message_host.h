#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "platform/platform_ports.h"

// The message box icon that stands for the icon a box is asked with.
QMessageBox::Icon messageBoxIcon(MessageIcon icon);

// Real message boxes, each opening centred on the window it belongs to: the given parent, else
// the open modal dialog or the active window, else the fallback owner (none of them: the middle
// of the screen).
class QtMessageHost : public MessageHost {
  public:
    explicit QtMessageHost(QWidget* parent = nullptr) : parent_(parent) {}
    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;

    // The window a box belongs to while the program has no active window, e.g. while the
    // desktop has the focus.
    void setFallbackOwner(QWidget* owner) { fallbackOwner_ = owner; }
    // The window the next box opens over.
    QWidget* owner() const;

  private:
    QPointer<QWidget> parent_;
    QPointer<QWidget> fallbackOwner_;
};
