#pragma once

class QStyle;
class QWidget;

// Dresses the panel's surface and every control on it, as built, in the panel's dark look: the
// style that draws it, which must outlive them, and the palettes and faces of the controls that
// have their own (control/panel_style.h). Drop-down lists and other windows opened from the
// controls keep the application's style.
void applyPanelLook(QWidget* surface, QStyle& style);
// The same for one control made on the surface after the rest.
void applyPanelLookToControl(QWidget* control, QStyle& style);
