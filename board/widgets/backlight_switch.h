#pragma once

#include <cstdint>

#include "board/backlight.h"

class Form1;
class MessageHost;

// The backlight switch OFF (0), ON1 (1), ON2 (2): the state's picture goes behind the board
// and the 40 ticket-number labels take the state's colour. A picture that cannot be shown
// is reported and the board keeps the picture it had; the labels are coloured all the same.
void Option4_Click(Form1& board, int16_t index, const PanelInfo& options, MessageHost& messages);
