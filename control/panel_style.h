#pragma once

#include <QFont>
#include <QString>

// The control panel's dark look: black window, dark grouped panels, light captions.
QString panelStyleSheet();
QFont panelFont();
QFont keypadDigitFont();
