#pragma once

#include <cstdint>

class Form1;
class MessageHost;
class SeiriLabelTarget;

// The option values this board model starts with, under their settings names, until the
// options dialog holds them (0x00BBGGRR colours).
struct ModelDefaultOptions {
    int16_t UseSeiriNumAuto = 1;
    uint32_t SeiriNumColorOff = 0x008000;
    uint32_t SeiriNumColorOn1 = 0x00C000;
    uint32_t SeiriNumColorOn2 = 0x00C000;
};

// The board model's own operations: label numbering, clearing the cells, model defaults.
namespace mdlK47_000 {

// Numbers the 40 ticket-number labels in a style 0 to 11, zero pad 0 or not 0. An error
// stops it and shows the error box.
void SeirikenNumSet(Form1& board, int16_t style, int16_t zeroPad, MessageHost& messages);
void SeirikenNumSet(SeiriLabelTarget& labels, int16_t style, int16_t zeroPad,
                    MessageHost& messages);

// Leaves every fare cell showing only unlit segments.
void DegitAllClear(Form1& board);

// Puts the built-in panel behind the board and into all three backlight states, and gives
// the option values that go with this model.
ModelDefaultOptions ModelDefaultSet(Form1& board);

}  // namespace mdlK47_000
