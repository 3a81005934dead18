/*
 * Keeps radio buttons exclusive through explicit partner lists and can show a caption on several
 * lines. A change of state, whether by click or by code, arrives as toggled; a selected button
 * then unchecks its partners, and their own signals stop at once because they report false. When
 * wrapping is on, a child label shows the caption, paintEvent draws only the indicator, and the
 * size functions work from the label's height.
 */
#include "options/widgets/option_button.h"

#include <algorithm>

#include <QLabel>
#include <QStyleOptionButton>
#include <QStylePainter>

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    // Exclusivity is kept by the group itself, so that a button can also be cleared alone.
    setAutoExclusive(false);
    // The signal comes only when the state changes, so selecting a button that is already selected
    // leaves its partners alone.
    connect(this, &QAbstractButton::toggled, this, &OptionButton::clearPartners);
}

// Each button gets all the others as partners, so three buttons hold two each. Entries are added
// to those already there, so link a group once. The pointers are not owned and must stay valid
// while a button of the group can still be selected.
void OptionButton::group(const std::vector<OptionButton*>& buttons) {
    for (OptionButton* button : buttons) {
        for (OptionButton* other : buttons) {
            if (other != button) {
                button->partners_.push_back(other);
            }
        }
    }
}

void OptionButton::setValue(Bool16 value) { setChecked(isSelected(value)); }

// With auto-exclusivity off, Qt's own version would toggle, and a click on a selected button would
// clear it.
void OptionButton::nextCheckState() { setChecked(true); }

void OptionButton::clearPartners(bool selected) {
    if (!selected) {
        return;
    }
    for (OptionButton* other : partners_) {
        other->setChecked(false);
    }
}

void OptionButton::setWordWrap(bool wrap) {
    // The label pointer doubles as the wrapping flag, so asking for the present state changes
    // nothing and creates no second label.
    if (wrap == (wrapped_ != nullptr)) {
        return;
    }
    if (!wrap) {
        delete wrapped_;
        wrapped_ = nullptr;
    } else {
        wrapped_ = new QLabel(text(), this);
        wrapped_->setWordWrap(true);
        // Clicks on the caption reach the button, as on an ordinary caption.
        wrapped_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    updateGeometry();
    update();
}

int OptionButton::indicatorWidth() const {
    QStyleOptionButton option;
    option.initFrom(this);
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this) +
           style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
}

QSize OptionButton::sizeHint() const {
    if (!wrapped_) {
        return QRadioButton::sizeHint();
    }
    // A wrapping caption asks for little width and takes the height its width needs.
    const int width = indicatorWidth() + 200;
    return {width, heightForWidth(width)};
}

bool OptionButton::hasHeightForWidth() const { return wrapped_ != nullptr; }

int OptionButton::heightForWidth(int width) const {
    if (!wrapped_) {
        return QRadioButton::heightForWidth(width);
    }
    // With an indicator width of 20, a width of 220 leaves 200 for the label. The lower bound of 1
    // covers a button narrower than its indicator, and the height never drops below that of an
    // unwrapped button.
    return std::max(QRadioButton::sizeHint().height(),
                    wrapped_->heightForWidth(std::max(1, width - indicatorWidth())));
}

void OptionButton::paintEvent(QPaintEvent* event) {
    if (!wrapped_) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The label already shows the caption; leaving the text in would draw it twice.
    option.text.clear();
    // The indicator stands level with the caption's first line.
    option.rect.setHeight(QRadioButton::sizeHint().height());
    painter.drawControl(QStyle::CE_RadioButton, option);
}

void OptionButton::resizeEvent(QResizeEvent* event) {
    QRadioButton::resizeEvent(event);
    if (wrapped_) {
        const int left = indicatorWidth();
        wrapped_->setGeometry(left, 0, width() - left, height());
        wrapped_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}
