#pragma once

class Form1;
class frmCtl;

// The start place of the windows on the screen the program starts on, inside the part of it
// that desktop bars leave free: the board at the top-left corner and the control panel's frame,
// title bar and border included, touching the bottom-right corner.
void placeWindowsAtStart(Form1& board, frmCtl& panel);
