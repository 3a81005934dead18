/*
 * Stands in for a real message box, returning at once instead of waiting.
 */
#include "tests/support/recording_message_host.h"

namespace {

MessageAnswer firstAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

}  // namespace

MessageAnswer RecordingMessageHost::show(const QString& text, const QString& title,
                                         MessageIcon icon, MessageButtons buttons) {
    shown.append({text, title, icon, buttons});
    // The box is already in shown, so the hook can count it.
    if (onShow) onShow(shown.last());
    return hasAnswer_ ? answer_ : firstAnswer(buttons);
}
