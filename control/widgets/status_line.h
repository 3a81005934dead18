#pragma once

#include <QFrame>
#include <QString>

// The control panel's status line: one line of text in the panel's box, cut short with "…"
// when it is wider than the box, with the whole text as its tooltip.
class StatusLine : public QFrame {
  public:
    explicit StatusLine(QWidget* parent);

    void setText(const QString& text);
    const QString& text() const { return text_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
};
