#pragma once

#include <cstdint>
#include <utility>

#include <QList>
#include <QString>
#include <QVariantMap>

#include "board/degit_value.h"

// The settings of one digit cell and the rules of its setters, apart from any window, so
// that the rules can be used and checked without one. Colours are 0x00BBGGRR values.
class DegitModel {
  public:
    // What the cell must do after a setter: the drawing depends on it or not, and the
    // size follows Keta and DegitSize.
    enum class Effect { None, Redraw, ResizeAndRedraw };

    uint32_t BaseForeColor() const { return baseForeColor_; }
    uint32_t DegitForeColor() const { return degitForeColor_; }
    uint32_t BackColor() const { return backColor_; }
    int16_t FillZero() const { return fillZero_; }
    int16_t ZeroMode() const { return zeroMode_; }
    int16_t Shift() const { return shift_; }
    int16_t Keta() const { return keta_; }
    int16_t DegitSize() const { return degitSize_; }
    int16_t DegitStyle() const { return degitStyle_; }
    const DegitValue& Value() const { return value_; }
    bool UserSet() const { return userSet_; }

    Effect setBaseForeColor(uint32_t color);
    Effect setDegitForeColor(uint32_t color);
    Effect setBackColor(uint32_t color);
    Effect setFillZero(int16_t fillZero);
    Effect setZeroMode(int16_t zeroMode);
    Effect setShift(int16_t shift);
    Effect setKeta(int16_t keta);
    Effect setDegitSize(int16_t degitSize);
    Effect setDegitStyle(int16_t degitStyle);
    Effect setValue(DegitValue value);
    Effect setUserSet(bool userSet);

    // The per-cell dialog hands its values back unchecked and unmarked.
    void storeDialogValues(int16_t zeroMode, int16_t shift, int16_t fillZero);

    // Whether a persisted property was set since the cell was made or loaded.
    bool propertiesChanged() const { return changed_; }

    // The stored definition of a placed cell: missing keys take their defaults, values are
    // stored as they come, without the setters' limits.
    void readProperties(const QVariantMap& stored);
    // The persisted keys in their order, leaving out those that equal their defaults.
    QList<std::pair<QString, QVariant>> writeProperties() const;

    // The text after the zero, fill and shift rules (before cutting to Keta characters).
    QString displayText() const;
    // The characters drawn lit: the last Keta characters of the display text.
    QString shownText() const;

    // Cell size in pixels by Keta and DegitSize.
    int pixelWidth() const;
    int pixelHeight() const;

  private:
    Effect markChanged(Effect effect);

    uint32_t baseForeColor_ = 0x969696;
    uint32_t degitForeColor_ = 0x72D2F8;
    uint32_t backColor_ = 0x808080;
    int16_t fillZero_ = 0;
    int16_t zeroMode_ = 0;
    int16_t shift_ = 0;
    int16_t keta_ = 4;
    int16_t degitSize_ = 0;
    int16_t degitStyle_ = 0;
    DegitValue value_ = int16_t{0};
    bool userSet_ = true;
    bool changed_ = false;
};

// The rule of the display text, step by step: zero rule by ZeroMode, zero fill, shift.
QString degitDisplayText(const DegitValue& value, int16_t zeroMode, int16_t fillZero,
                         int16_t shift);

// The last count characters of a text, all of it when shorter, nothing for a count below 1.
QString lastChars(const QString& text, int count);

// Width of one digit position and height of a cell in pixels for a size class; classes
// other than 1 to 3 are size 0.
int degitPositionPixels(int16_t degitSize);
int degitCellPixelHeight(int16_t degitSize);
