#pragma once

#include <QString>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class OptionButton;

// The small pieces the options dialog's pages are built from.
namespace option_pages {

QLabel* makeLabel(const QString& text, QWidget* parent, bool wrap = false);

QPushButton* makeEllipsisButton(QWidget* parent);

// A path box with its "..." button on one row.
QHBoxLayout* pathRow(QLineEdit*& box, QPushButton*& button, QWidget* parent);

OptionButton* makeOption(const QString& text, QWidget* parent, bool wrap = false);

// The numbers go in when the dialog loads.
QComboBox* makeNumberList(QWidget* parent);

QLabel* makeNote(const QString& text, QWidget* parent);

}  // namespace option_pages
