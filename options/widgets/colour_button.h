#pragma once

#include <QPushButton>

#include "settings/settings_records.h"

// A button whose face is a colour: the colour an option holds, picked by clicking it.
class ColourButton : public QPushButton {
    Q_OBJECT
  public:
    explicit ColourButton(Colour32 colour, QWidget* parent = nullptr);

    // 0x00BBGGRR.
    Colour32 backColor() const { return colour_; }
    void setBackColor(Colour32 colour);

    QSize sizeHint() const override { return {52, 22}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Colour32 colour_;
};
