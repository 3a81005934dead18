#pragma once

#include <cstdint>

#include <QDialog>

class QComboBox;
class QSpinBox;

// The per-cell digit dialog: how the cell shows 0, -1 and the empty text, how many positions
// stay blank at the right and to how many digits numbers are filled with zeros. Its title names
// the cell when a number (1 on) is given, as the board has forty that look alike.
class Dlg100 : public QDialog {
    Q_OBJECT
  public:
    Dlg100(QWidget* owner, int16_t keta, int16_t zeroMode, int16_t shift, int16_t fillZero,
           int cellNumber = 0);

    int16_t zeroMode() const;
    int16_t shift() const;
    int16_t fillZero() const;

  private:
    QComboBox* zeroModeList_;
    QSpinBox* shiftBox_;
    QSpinBox* fillZeroBox_;
};

// Opens the dialog modally over the owner, for the cell of that number (0: unnamed). On OK
// (result 1) the three values are replaced by the chosen ones; on cancel (result 0) they are
// handed back as they came.
int32_t Call_dlg100(QWidget* owner, int16_t Keta, int16_t& ZeroMode, int16_t& Shift,
                    int16_t& FillZero, int cellNumber = 0);
