#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

class Form1;

// What the screen shows of a board enlarged two to four times. The board's own widgets stay
// at their own size and places beneath this layer, which paints over them; it draws them, at
// the board's own size, into a kept picture and shows that with every pixel a sharp square
// (the stop-name strip's lit dots as round LEDs when chosen). The mouse goes on to the widget
// under the pointer at the board's own size, or drags the board from its background.
class BoardZoomLayer : public QWidget {
    Q_OBJECT
  public:
    explicit BoardZoomLayer(Form1& board);

    // Lays the layer over the whole board, drawn anew; uncover() hides it and leaves the board
    // to its widgets.
    void cover();
    void uncover();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // Draws `region` (board pixels) of the board anew into the kept picture and gives the
    // part where it changed.
    QRegion refresh(const QRegion& region);
    QRect deviceRect(const QRect& boardRect) const;
    QPoint boardPoint(const QPointF& position) const;
    // Hands the event on to the board widget under it; false when there is none.
    bool forward(QMouseEvent* event, QWidget* target);

    Form1& board_;
    QImage unzoomed_;  // the board at its own size, in the screen's device pixels, as shown
    QImage drawn_;     // the same drawn anew, kept to spare an allocation each paint
    QPointer<QWidget> pressed_;  // the widget that took the last press, as Qt's own grab does
};
