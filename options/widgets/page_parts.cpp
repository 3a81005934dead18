/*
 * Creates the labels, buttons, boxes and lists of the options pages with common sizes and
 * settings, giving each widget the parent passed in, which then owns it.
 */
#include "options/widgets/page_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

// A path box with its "..." button on one row.
QHBoxLayout* pathRow(QLineEdit*& box, QPushButton*& button, QWidget* parent) {
    // Both pointers are outputs: whatever the caller had in them is replaced by the new widgets.
    box = new QLineEdit(parent);
    button = makeEllipsisButton(parent);
    auto* row = new QHBoxLayout;
    // The stretch of 1 gives spare width to the box, while the button keeps its fixed 32 pixels.
    row->addWidget(box, 1);
    row->addWidget(button);
    return row;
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
    // Keeps room for three characters even while the list is still empty.
    list->setMinimumContentsLength(3);
    return list;
}

QLabel* makeNote(const QString& text, QWidget* parent) {
    QLabel* label = makeLabel(text, parent, true);
    // All notes share this object name, so one style sheet selector reaches them together.
    label->setObjectName(QStringLiteral("note"));
    return label;
}

}  // namespace option_pages
