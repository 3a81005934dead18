/*
 * Keeps at most one box for each text, title and icon while held, and shows them later through the
 * same host as the rest.
 */
#include "app/held_messages.h"

#include <utility>

void HeldMessages::release() {
    held_ = false;
    // Moved out before the loop, so a call back into this object while a box is open finds kept_
    // empty and cannot change the list being walked.
    const QList<Box> kept = std::exchange(kept_, {});
    for (const Box& box : kept) {
        shown_.show(box.text, box.title, box.icon, MessageButtons::Ok);
    }
}

MessageAnswer HeldMessages::show(const QString& text, const QString& title, MessageIcon icon,
                                 MessageButtons buttons) {
    if (!held_ || buttons != MessageButtons::Ok) {
        return shown_.show(text, title, icon, buttons);
    }
    const Box box{text, title, icon};
    if (!kept_.contains(box)) {
        kept_.append(box);
    }
    return MessageAnswer::Ok;
}
