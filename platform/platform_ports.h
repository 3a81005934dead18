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

// Failures the system passes over without a box, as they happen: an announcement file that
// cannot be read, a sound that cannot be played, a ticket that cannot be drawn. A box would hold
// up the operator at every stop for what is often a detail; the program shows the last one on
// the control panel's status line instead (app/problem_line.h), and tests write them down with
// a recording fake (tests/support/recording_problem_report.h).
class ProblemReport {
  public:
    virtual ~ProblemReport() = default;
    // A text ready to show (problemText, platform/problem_text.h); it takes the place of the
    // one shown before.
    virtual void reportProblem(const QString& text) = 0;
    // Route setting starts the operator's work afresh: the problems met before are gone.
    virtual void clearProblems() = 0;
};
