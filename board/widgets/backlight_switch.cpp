/*
 * Carries out one backlight switch: the choice of picture and label colour is worked out first,
 * then the picture is set, and the colour comes last, outside the try block, so that a caught
 * error does not skip it.
 */
#include "board/widgets/backlight_switch.h"

#include "board/panel_picture_file.h"
#include "board/widgets/form1.h"
#include "platform/platform_ports.h"
#include "platform/runtime_error.h"

void Option4_Click(Form1& board, int16_t index, const PanelInfo& options, MessageHost& messages) {
    const BacklightChoice choice = chooseBacklight(index, options);
    try {
        switch (choice.picture) {
            case BacklightChoice::Picture::Builtin:
                board.setPicture(board.imgRes[choice.builtinIndex]);
                break;
            case BacklightChoice::Picture::UserFile:
                // A file that is not there is passed over without a message. Otherwise loading
                // finishes before setPicture is called, so a load that throws leaves the board's
                // picture untouched.
                if (FileExists(choice.userFile)) {
                    board.setPicture(loadPanelPicture(choice.userFile));
                }
                break;
            case BacklightChoice::Picture::Unchanged:
                break;
        }
    } catch (const RuntimeError& error) {
        messages.show(backlightErrorText(error.number(), index, choice.userFile),
                      QStringLiteral("エラー"), MessageIcon::Error, MessageButtons::Ok);
    } catch (const std::bad_alloc&) {
        messages.show(backlightErrorText(err::OutOfMemory, index, choice.userFile),
                      QStringLiteral("エラー"), MessageIcon::Error, MessageButtons::Ok);
    }
    board.setSeiriNumColor(choice.labelColor);
}
