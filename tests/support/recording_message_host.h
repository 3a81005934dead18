#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "platform/platform_ports.h"

// Keeps every box it is asked to show and answers with a chosen button (the first button of
// the box when none was chosen).
class RecordingMessageHost : public MessageHost {
  public:
    struct Shown {
        QString text;
        QString title;
        MessageIcon icon;
        MessageButtons buttons;
    };

    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;

    void answerWith(MessageAnswer answer) {
        answer_ = answer;
        hasAnswer_ = true;
    }

    QList<Shown> shown;
    // Sees the windows as they are while a box is open.
    std::function<void(const Shown&)> onShow;

  private:
    MessageAnswer answer_ = MessageAnswer::Ok;
    bool hasAnswer_ = false;
};
