#pragma once

#include <QLabel>

// A ticket-number label: plain text in its font, drawn in the installed family that stands
// for the font's face (drawnLabelFamily), while font() keeps the face it was given.
class SeiriNumLabel : public QLabel {
    Q_OBJECT
  public:
    SeiriNumLabel(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
