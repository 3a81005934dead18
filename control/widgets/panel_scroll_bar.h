#pragma once

#include <QScrollBar>

// A horizontal scroll bar drawn in the panel's dark colours: trough, arrow buttons and handle
// at the places the style gives them, so that drawing and mouse hits always agree.
class PanelScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit PanelScrollBar(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
