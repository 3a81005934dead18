#pragma once

#include <QImage>
#include <QRgb>
#include <QWidget>

// The dot strip: a surface that keeps its image and paints from it. Changing its background
// erases what was drawn, as the stop-name control expects of its strip.
class ChimeiStrip : public QWidget {
    Q_OBJECT

  public:
    ChimeiStrip(int width, int height, QRgb back, QWidget* parent);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    QRgb back() const { return back_; }
    void setBack(QRgb back);
    // A new, blank image of the given height.
    void setStripHeight(int height);
    // Blanks the image in the background colour.
    void clear();

    QSize sizeHint() const override { return image_.size(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
    QRgb back_;
};
