#pragma once

#include <QString>

// What any floor may ask of the desktop: message boxes as the rest of the system asks for
// them, so that the rules that show one can run under a test that answers it. The program
// shows real boxes (platform/widgets/qt_message_host.h); tests answer them with a recording
// fake (tests/support/recording_message_host.h).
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
