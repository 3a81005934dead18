/*
 * Builds the labels, buttons and path rows that the option pages are put together from. Each
 * widget is created under the parent passed in, which then owns it by Qt's rules, so callers never
 * delete one. pathRow joins several of these pieces, and its warning label stays hidden until the
 * dialog has something to show in it.
 */
#include "options/widgets/page_parts.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "options/widgets/option_button.h"

namespace option_pages {

QLabel* makeLabel(const QString& text, QWidget* parent, bool wrap) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(wrap);
    return label;
}

QPushButton* makeEllipsisButton(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setFixedWidth(32);
    return button;
}

// The three pointers are outputs and are overwritten. The returned layout has no parent yet, so
// the caller must add it to one.
QVBoxLayout* pathRow(QLineEdit*& box, QPushButton*& button, QLabel*& warning, QWidget* parent) {
    box = new QLineEdit(parent);
    button = makeEllipsisButton(parent);
    warning = makeWarning(parent);
    auto* row = new QHBoxLayout;
    // The warning keeps close to its box, while box and button keep the style's spacing,
    // which the row would otherwise take from the layout around it.
    row->setSpacing(
        parent->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, parent));
    // The stretch of 1 gives spare width to the box; the button stays at its fixed 32 pixels.
    row->addWidget(box, 1);
    row->addWidget(button);
    auto* rowAndWarning = new QVBoxLayout;
    rowAndWarning->setSpacing(0);
    rowAndWarning->addLayout(row);
    rowAndWarning->addWidget(warning);
    return rowAndWarning;
}

// A minimum only, so a wrapped caption can still grow taller.
void levelWithBox(QWidget* beside, const QLineEdit* box) {
    beside->setMinimumHeight(box->sizeHint().height());
}

OptionButton* makeOption(const QString& text, QWidget* parent, bool wrap) {
    auto* button = new OptionButton(text, parent);
    button->setWordWrap(wrap);
    return button;
}

// The numbers go in when the dialog loads.
QComboBox* makeNumberList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setMaxVisibleItems(12);
    list->setMinimumContentsLength(3);
    return list;
}

QLabel* makeNote(const QString& text, QWidget* parent) {
    QLabel* label = makeLabel(text, parent, true);
    // The object name lets a style sheet or findChild pick out notes.
    label->setObjectName(QStringLiteral("note"));
    return label;
}

QLabel* makeWarning(QWidget* parent) {
    QLabel* label = makeLabel(QString(), parent, true);
    label->setObjectName(QStringLiteral("warning"));
    QFont font = label->font();
    // Relative to the inherited font: 10 points become 9.
    font.setPointSizeF(font.pointSizeF() * 0.9);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xB0, 0x20, 0x10));
    label->setPalette(palette);
    // Without this the empty label would appear with its page and take up height.
    label->setHidden(true);
    return label;
}

}  // namespace option_pages
