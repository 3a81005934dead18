#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class OptionButton;

// The small pieces the options dialog's pages are built from.
namespace option_pages {

QLabel* makeLabel(const QString& text, QWidget* parent, bool wrap = false);

QPushButton* makeEllipsisButton(QWidget* parent);

// A path box with its "..." button on one row, and under them the box's warning line.
QVBoxLayout* pathRow(QLineEdit*& box, QPushButton*& button, QLabel*& warning, QWidget* parent);

// A caption or option button placed at the top of the path row beside it: as high as the
// box, so that it stays level with the box when the warning line shows.
void levelWithBox(QWidget* beside, const QLineEdit* box);

OptionButton* makeOption(const QString& text, QWidget* parent, bool wrap = false);

// The numbers go in when the dialog loads.
QComboBox* makeNumberList(QWidget* parent);

QLabel* makeNote(const QString& text, QWidget* parent);

// The line under a path box that tells why its folder or file cannot be used; hidden while
// there is nothing to tell.
QLabel* makeWarning(QWidget* parent);

}  // namespace option_pages
