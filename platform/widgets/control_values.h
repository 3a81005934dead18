#pragma once

#include <cstdint>

class QCheckBox;
class QComboBox;

// Control states as the settings file stores them. Setting a value a control cannot take
// raises RuntimeError (invalid property value) and leaves the control as it was, so that a
// damaged settings file is reported rather than silently changed.

// A check box: 0 unchecked, 1 checked, 2 greyed. No action of the operator greys one, but a
// settings file may hold the value, and refusing it would stop the rest of the stored state.
int16_t checkBoxValue(const QCheckBox* box);
void setCheckBoxValue(QCheckBox* box, int16_t value);
// Raises for a check value outside 0 to 2.
void checkCheckValue(int16_t value);

// A drop-down list: the 0-based index of the chosen entry, -1 for none.
int16_t listIndex(const QComboBox* list);
void setListIndex(QComboBox* list, int16_t index);
