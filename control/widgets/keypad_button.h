#pragma once

#include <QPushButton>
#include <QRegion>

// The shape of a keypad key: the rectangle with corners at (2, 2) and (28, 25) of the button,
// right and bottom edges exclusive, its corners rounded by a 2 by 2 ellipse. It trims a one- to
// two-pixel margin, so neighbouring keys stand apart although their buttons touch.
QRegion keypadButtonRegion();

// A key of the panel's keypad: 30 by 26 pixels (the 0 key one pixel taller), drawn as a
// rounded key inside its shape.
class KeypadButton : public QPushButton {
    Q_OBJECT
  public:
    KeypadButton(const QString& caption, int height, QWidget* parent);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
