#pragma once

#include <QList>
#include <QString>

#include "platform/platform_ports.h"

// Passes message boxes on to the desktop, except while held: an OK box is then kept and
// answered with OK, and release shows each different one once, in the order they came. A
// box that asks a question needs its answer at once and is never held.
class HeldMessages final : public MessageHost {
  public:
    explicit HeldMessages(MessageHost& shown) : shown_(shown) {}

    void hold() { held_ = true; }
    void release();

    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;

  private:
    struct Box {
        QString text;
        QString title;
        MessageIcon icon;
        bool operator==(const Box&) const = default;
    };

    MessageHost& shown_;
    bool held_ = false;
    QList<Box> kept_;
};
