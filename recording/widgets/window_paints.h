#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Tells whether the windows a recording takes may show something else than in its last
// picture, so that a board standing still is not drawn again for every frame. Every change a
// widget shows, update and repaint alike, first asks its window for an update request; that,
// or the window's new size, marks the windows changed. A hidden or minimised window asks for
// none, so it always counts as changed.
//
//     WindowPaints paints({board, panel});
//     if (paints.changed()) { board->render(&image); ...; paints.taken(); }
class WindowPaints : public QObject {
  public:
    explicit WindowPaints(QList<QWidget*> windows, QObject* parent = nullptr);
    ~WindowPaints() override;

    bool changed() const;
    // The windows' picture has just been taken.
    void taken() { changed_ = false; }

  protected:
    bool eventFilter(QObject* window, QEvent* event) override;

  private:
    QList<QPointer<QWidget>> windows_;
    bool changed_ = true;
};
