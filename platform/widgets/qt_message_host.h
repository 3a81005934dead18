#pragma once

#include "platform/message_host.h"

class QWidget;

// Real message boxes over a parent window (none: over the active one).
class QtMessageHost : public MessageHost {
  public:
    explicit QtMessageHost(QWidget* parent = nullptr) : parent_(parent) {}
    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;

  private:
    QWidget* parent_;
};
