/*
 * Keeps the settings of one digit cell and turns its value into the characters and pixel size the
 * cell is drawn with. Setters store their input, some after correcting it, and return through
 * markChanged the Effect the caller must carry out. Stored properties and dialog values bypass
 * those corrections, so the text and size functions also cope with settings out of range. A value
 * passes through the zero rule, zero fill and shift in degitDisplayText, then lastChars cuts it to
 * Keta characters.
 */
#include "board/degit_model.h"

#include <cmath>

namespace {

// Twips per pixel at 96 dots per inch; the size table is kept in twips as cells are laid out.
constexpr int kTwipsPerPixel = 15;

struct SizeClass {
    int positionTwips;
    int heightTwips;
};

// Both measures are multiples of 15 twips, so the later integer division loses nothing: size 0
// gives 195 / 15 = 13 pixels a position and 300 / 15 = 20 pixels of height.
SizeClass sizeClass(int16_t degitSize) {
    switch (degitSize) {
        case 1:
            return {255, 390};
        case 2:
            return {285, 435};
        case 3:
            return {165, 225};
        default:
            return {195, 300};
    }
}

// Compares with the given number only. Text that reads as a number counts, so "0" matches 0, while
// empty text has no number and never matches.
bool isZeroMinusOrEmpty(const DegitValue& value, double number) {
    const auto n = numericValue(value);
    return n && *n == number;
}

bool isEmptyText(const DegitValue& value) {
    const auto* text = std::get_if<QString>(&value);
    return text && text->isEmpty();
}

// Modes 0 and 2 blank a zero, 1 and 3 show it. Mode 2 turns -1 into a shown 0 and leaves empty
// text alone; mode 3 turns -1, zero and empty text all into 0. Other modes, negative ones
// included, change nothing.
DegitValue applyZeroRule(const DegitValue& value, int16_t zeroMode) {
    const bool zero = isZeroMinusOrEmpty(value, 0);
    const bool minusOne = isZeroMinusOrEmpty(value, -1);
    const bool empty = isEmptyText(value);
    switch (zeroMode) {
        case 0:
            return (zero || empty) ? DegitValue(QString()) : value;
        case 1:
            return (zero || empty) ? DegitValue(int16_t{0}) : value;
        case 2:
            if (minusOne) {
                return int16_t{0};
            }
            return zero ? DegitValue(QString()) : value;
        case 3:
            return (minusOne || zero || empty) ? DegitValue(int16_t{0}) : value;
        default:
            return value;
    }
}

// Whole-number text with at least `digits` digits; halves round away from zero.
QString zeroFilled(double number, int digits) {
    const double whole = std::round(number);
    QString text = QString::number(std::fabs(whole), 'f', 0);
    if (text.size() < digits) {
        text.prepend(QString(digits - text.size(), u'0'));
    }
    // The sign comes on top of the digit count: -7 filled to 3 digits is "-007". Testing the
    // rounded number keeps -0.4 from becoming "-0".
    return whole < 0 ? QStringLiteral("-") + text : text;
}

}  // namespace

QString degitDisplayText(const DegitValue& value, int16_t zeroMode, int16_t fillZero,
                         int16_t shift) {
    // The zero rule must run before the fill: a blanked zero has no number and stays blank instead
    // of becoming "000". With fill 3 and shift 1, the value 5 becomes "005" and then "005 ".
    DegitValue working = applyZeroRule(value, zeroMode);
    // A negative fill count (only from a damaged store or the dialog) pads nothing.
    if (fillZero > 0) {
        if (const auto number = numericValue(working)) {
            working = zeroFilled(*number, fillZero);
        }
    }
    QString text = valueText(working);
    if (shift >= 1) {
        text += QString(shift, u' ');
    }
    return text;
}

QString lastChars(const QString& text, int count) {
    // QString::right returns the whole text for a negative count, so such counts are caught first.
    if (count < 1) {
        return {};
    }
    return text.size() <= count ? text : text.right(count);
}

int degitPositionPixels(int16_t degitSize) {
    return sizeClass(degitSize).positionTwips / kTwipsPerPixel;
}

int degitCellPixelHeight(int16_t degitSize) {
    return sizeClass(degitSize).heightTwips / kTwipsPerPixel;
}

// Marks the cell changed even when a setter stores the value it already had; readProperties clears
// the mark.
DegitModel::Effect DegitModel::markChanged(Effect effect) {
    changed_ = true;
    return effect;
}

DegitModel::Effect DegitModel::setBaseForeColor(uint32_t color) {
    baseForeColor_ = color;
    return markChanged(Effect::Redraw);
}

DegitModel::Effect DegitModel::setDegitForeColor(uint32_t color) {
    degitForeColor_ = color;
    return markChanged(Effect::Redraw);
}

DegitModel::Effect DegitModel::setBackColor(uint32_t color) {
    backColor_ = color;
    return markChanged(Effect::Redraw);
}

DegitModel::Effect DegitModel::setFillZero(int16_t fillZero) {
    // The cap is the Keta held at this moment and setKeta does not apply it again, so set Keta
    // first when both change.
    fillZero_ = fillZero > keta_ ? keta_ : fillZero;
    return markChanged(Effect::None);
}

DegitModel::Effect DegitModel::setZeroMode(int16_t zeroMode) {
    // Modes from 4 up fall back to 0; negative ones are kept and leave values as they are.
    zeroMode_ = zeroMode >= 4 ? int16_t{0} : zeroMode;
    return markChanged(Effect::None);
}

DegitModel::Effect DegitModel::setShift(int16_t shift) {
    // Leaves room for at least one character of the value: with Keta 4, a shift of 9 becomes 3.
    // The lower limit comes second because a stored Keta of 0 makes the upper one -1.
    int value = shift > keta_ - 1 ? keta_ - 1 : shift;
    if (value < 0) {
        value = 0;
    }
    shift_ = static_cast<int16_t>(value);
    return markChanged(Effect::None);
}

DegitModel::Effect DegitModel::setKeta(int16_t keta) {
    // A count outside 1 to 15 becomes 4, not the nearest limit: 16 gives 4.
    keta_ = (keta <= 0 || keta >= 16) ? int16_t{4} : keta;
    return markChanged(Effect::ResizeAndRedraw);
}

DegitModel::Effect DegitModel::setDegitSize(int16_t degitSize) {
    degitSize_ = (degitSize >= 1 && degitSize <= 3) ? degitSize : int16_t{0};
    return markChanged(Effect::ResizeAndRedraw);
}

DegitModel::Effect DegitModel::setDegitStyle(int16_t degitStyle) {
    degitStyle_ = degitStyle;
    return markChanged(Effect::Redraw);
}

DegitModel::Effect DegitModel::setValue(DegitValue value) {
    value_ = std::move(value);
    return markChanged(Effect::Redraw);
}

DegitModel::Effect DegitModel::setUserSet(bool userSet) {
    userSet_ = userSet;
    return markChanged(Effect::None);
}

void DegitModel::storeDialogValues(int16_t zeroMode, int16_t shift, int16_t fillZero) {
    zeroMode_ = zeroMode;
    shift_ = shift;
    fillZero_ = fillZero;
}

void DegitModel::readProperties(const QVariantMap& stored) {
    const auto color = [&](const char* key, uint32_t fallback) {
        // Reading through 64 bits lets a colour stored as a negative 32-bit number keep its bits.
        return stored.contains(key) ? static_cast<uint32_t>(stored[key].toLongLong()) : fallback;
    };
    const auto int16 = [&](const char* key, int16_t fallback) {
        return stored.contains(key) ? static_cast<int16_t>(stored[key].toInt()) : fallback;
    };
    // These fallbacks must equal those in writeProperties, which leaves out values equal to them.
    baseForeColor_ = color("BaseForeColor", 0x969696);
    degitForeColor_ = color("DegitForeColor", 0x72D2F8);
    fillZero_ = int16("FillZero", 0);
    zeroMode_ = int16("ZeroMode", 0);
    shift_ = int16("Shift", 0);
    keta_ = int16("Keta", 4);
    degitSize_ = int16("DegitSize", 0);
    degitStyle_ = int16("DegitStyle", 0);
    value_ = stored.contains("Value") ? fromVariant(stored["Value"]) : DegitValue(int16_t{0});
    userSet_ = stored.contains("UserSet") ? stored["UserSet"].toBool() : true;
    backColor_ = color("BackColor", 0x808080);
    changed_ = false;
}

QList<std::pair<QString, QVariant>> DegitModel::writeProperties() const {
    QList<std::pair<QString, QVariant>> out;
    const auto put = [&](const char* key, auto value, auto fallback) {
        if (value != fallback) {
            out.append({QString::fromLatin1(key), QVariant::fromValue(value)});
        }
    };
    put("BaseForeColor", baseForeColor_, 0x969696u);
    put("DegitForeColor", degitForeColor_, 0x72D2F8u);
    put("FillZero", fillZero_, int16_t{0});
    put("ZeroMode", zeroMode_, int16_t{0});
    put("Shift", shift_, int16_t{0});
    put("Keta", keta_, int16_t{4});
    put("DegitSize", degitSize_, int16_t{0});
    put("DegitStyle", degitStyle_, int16_t{0});
    // A number equal to the default 0 is not written, whatever its number type.
    const auto number =
        std::holds_alternative<QString>(value_) ? std::nullopt : numericValue(value_);
    // Text is written even when it is "0" or empty, since a missing key reads back as the 16-bit
    // number 0.
    if (!number || *number != 0) {
        out.append({QStringLiteral("Value"), toVariant(value_)});
    }
    put("UserSet", userSet_, true);
    put("BackColor", backColor_, 0x808080u);
    return out;
}

QString DegitModel::displayText() const {
    return degitDisplayText(value_, zeroMode_, fillZero_, shift_);
}

// With Keta 4, "12345" shows as "2345": the leading characters are lost.
QString DegitModel::shownText() const { return lastChars(displayText(), keta_); }

int DegitModel::pixelWidth() const { return keta_ * degitPositionPixels(degitSize_); }

int DegitModel::pixelHeight() const { return degitCellPixelHeight(degitSize_); }
