/*
 * Checks when a box sent through HeldMessages reaches the host behind it, here a recorder: an OK
 * box waits between hold and release, while a question goes through at once because its answer is
 * needed.
 */
#include <gtest/gtest.h>

#include "app/held_messages.h"
#include "tests/support/recording_message_host.h"

namespace {

QStringList texts(const RecordingMessageHost& host) {
    QStringList shown;
    for (const RecordingMessageHost::Shown& box : host.shown) shown << box.text;
    return shown;
}

TEST(HeldMessages, KeepsEachDifferentOkBoxUntilReleasedThenPassesOn) {
    RecordingMessageHost desktop;
    HeldMessages messages(desktop);
    messages.hold();

    // A held box still answers Ok, so the caller goes on without the desktop having shown
    // anything.
    EXPECT_EQ(messages.show("picture", "エラー", MessageIcon::Error, MessageButtons::Ok),
              MessageAnswer::Ok);
    messages.show("labels", "エラー", MessageIcon::Error, MessageButtons::Ok);
    messages.show("picture", "エラー", MessageIcon::Error, MessageButtons::Ok);
    // The same text in another kind of box is another box.
    messages.show("picture", "ハコベ", MessageIcon::None, MessageButtons::Ok);
    EXPECT_TRUE(desktop.shown.isEmpty());

    messages.release();
    // Four boxes went in and three come out, in the order they first arrived; the repeated error
    // is the one dropped.
    EXPECT_EQ(texts(desktop), QStringList({"picture", "labels", "picture"}));
    EXPECT_EQ(desktop.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(desktop.shown[2].title, "ハコベ");

    // Released, every box goes out at once, the same one again too.
    messages.show("picture", "エラー", MessageIcon::Error, MessageButtons::Ok);
    EXPECT_EQ(desktop.shown.size(), 4);
    // Nothing is left to pass on, so a second release adds no box to the four.
    messages.release();
    EXPECT_EQ(desktop.shown.size(), 4);
}

TEST(HeldMessages, AQuestionIsAskedAtOnceEvenWhileHeld) {
    RecordingMessageHost desktop;
    desktop.answerWith(MessageAnswer::No);
    HeldMessages messages(desktop);
    messages.hold();

    EXPECT_EQ(messages.show("終了しますか？", "確認", MessageIcon::Question, MessageButtons::YesNo),
              MessageAnswer::No);
    EXPECT_EQ(desktop.shown.size(), 1);
    // The question was not kept as well, so releasing does not ask it twice.
    messages.release();
    EXPECT_EQ(desktop.shown.size(), 1);
}

}  // namespace
