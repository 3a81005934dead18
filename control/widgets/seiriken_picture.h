#pragma once

#include <QImage>
#include <QWidget>

// The numbered-ticket preview: a white picture that keeps what is drawn into it, so that the
// plug-in draws once and the preview survives repaints. A right-button press asks for the
// context menu.
class SeirikenPicture : public QWidget {
    Q_OBJECT
  public:
    explicit SeirikenPicture(QWidget* parent);

    // The kept picture; draw into it and call update() to show the drawing.
    QImage& picture();
    // Makes the picture white again.
    void clear();
    // Draws the image into the picture from its top-left corner and shows it now.
    void showTicket(const QImage& image);

  signals:
    void rightButtonPressed(const QPoint& globalPos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // Gives the picture the widget's size, keeping what was drawn as far as it still fits; also
    // before the widget is first shown, when Qt has not yet sent its resize event.
    void fitPictureToSize();

    QImage picture_;
};
