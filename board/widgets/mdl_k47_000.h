#pragma once

#include <cstdint>

#include "settings/settings_records.h"

class Form1;
class MessageHost;
class SeiriLabelTarget;

// The board model's own operations: label numbering, clearing the cells, model defaults.
namespace mdlK47_000 {

// Numbers the 40 ticket-number labels in a style 0 to 11, zero pad 0 or not 0. An error
// stops it and shows the error box.
void SeirikenNumSet(Form1& board, int16_t style, int16_t zeroPad, MessageHost& messages);
void SeirikenNumSet(SeiriLabelTarget& labels, int16_t style, int16_t zeroPad,
                    MessageHost& messages);

// Leaves every fare cell showing only unlit segments.
void DegitAllClear(Form1& board);

// Puts the built-in panel behind the board and into all three backlight states, and sets the
// option values that go with this model: labels shown, and their three colours.
void ModelDefaultSet(Form1& board, PanelInfo& options);

}  // namespace mdlK47_000
