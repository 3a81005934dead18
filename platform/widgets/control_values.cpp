/*
 * Converts between stored int16_t values and Qt widget state; each setter checks the range first
 * and only then touches the widget.
 */
#include "platform/widgets/control_values.h"

#include <QCheckBox>
#include <QComboBox>

#include "platform/runtime_error.h"

void checkCheckValue(int16_t value) {
    if (value < 0 || value > 2) {
        throw RuntimeError(err::InvalidPropertyValue);
    }
}

void setCheckBoxValue(QCheckBox* box, int16_t value) {
    checkCheckValue(value);
    // Qt numbers partially checked 1 and checked 2, the reverse of the stored values, so a plain
    // cast would swap the two.
    box->setCheckState(value == 2   ? Qt::PartiallyChecked
                       : value == 1 ? Qt::Checked
                                    : Qt::Unchecked);
}

int16_t checkBoxValue(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        case Qt::Unchecked:
            break;
    }
    return 0;
}

int16_t listIndex(const QComboBox* list) { return static_cast<int16_t>(list->currentIndex()); }

void setListIndex(QComboBox* list, int16_t index) {
    // With 3 entries, -1 to 2 pass; an empty list takes only -1, which clears the choice.
    if (index < -1 || index >= list->count()) {
        throw RuntimeError(err::InvalidPropertyValue);
    }
    list->setCurrentIndex(index);
}
