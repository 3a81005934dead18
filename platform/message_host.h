#pragma once

#include <QList>
#include <QString>

// Message boxes as the rest of the system asks for them, so that the rules that show one can
// run under a test that answers it.
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageHost {
  public:
    virtual ~MessageHost() = default;
    // Shows a modal box and returns the button pressed.
    virtual MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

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

  private:
    MessageAnswer answer_ = MessageAnswer::Ok;
    bool hasAnswer_ = false;
};
