#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

class BoardZoomLayer;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class S_Degit;

// The fare board: a borderless rounded window showing the panel picture, the 40 fare cells
// with their ticket-number labels, and the stop-name strip. Dragged by its background; its
// context menu shows it enlarged.
class Form1 : public QWidget {
    Q_OBJECT
  public:
    explicit Form1(QWidget* parent = nullptr);

    // Board position in twips on the screen. A stored position that would leave the top of
    // the board, where it is dragged, on no screen is not taken: the board stays where it is,
    // at start in its start place.
    void GetFormInfo(int32_t& FormLeft, int32_t& FormTop) const;
    void SetFormInfo(int32_t FormLeft, int32_t FormTop);
    // The shape belongs to the window from the moment it is set; there is nothing to free.
    void DeleteRgn();
    // Cuts the corners round with 12 × 12 ellipses, enlarged with the board. A board already
    // shaped for its size keeps its shape.
    void applyWindowShape();

    // The board shown 1 to 4 times its size: drawn at its own size as ever and every pixel
    // shown as a square of zoom × zoom, the widgets keeping their own sizes and places. From
    // ×2 on the stop-name strip's lit dots may be round LEDs. The context menu (表示倍率,
    // LED表示) sets both and keeps them in the view settings file; it offers only the zooms at
    // which the board fits on its screen, and moves an enlarged board left and up as far as it
    // must to stay there. These setters only show.
    int Zoom() const { return zoom_; }
    void setZoom(int zoom);
    bool LedDots() const { return ledDots_; }
    void setLedDots(bool on);
    // Reads zoom and LED dots from the view settings file at `path`, where the context menu
    // keeps them from then on, or from `earlierPath` while there is no file at `path` yet; a
    // stored zoom too large for the board's screen comes up as the largest that fits. A new
    // board reads view.ini in the user's configuration folder.
    void setViewSettingsPath(const QString& path, const QString& earlierPath = QString());

    // The context menu's "路線データを編集..." runs `open`; without it the menu has no such item.
    void setEditRouteHandler(std::function<void()> open);
    QAction* EditRouteAction() const { return editRouteAction_; }

    // The stop-name control goes into the strip at the left.
    void setChimeiControl(QWidget* control);
    // The control panel, disabled while a cell's dialog is open. Keys pressed on the board go
    // to it.
    void setControlPanel(QWidget* panel);

    // The text colour of the 40 ticket-number labels, 0x00BBGGRR.
    void setSeiriNumColor(uint32_t color);

    // The picture behind the board, shown at its own size from the top-left corner.
    void setPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    // The context menu's 自動運転... and 自動運転を止める; the second only while a run plays.
    void setAutoRunPlaying(bool playing);
    // The context menu's 録画開始... while nothing records, 録画停止 while the board records.
    void setRecording(bool recording);

    // Double-click on cell index: its dialog, and when confirmed its settings go to all 40.
    void Degit_DblClick(int index);
    // The clock tick: hours and minutes of the current time into the clock cells.
    void Timer1_Timer();

    std::array<S_Degit*, 41> Degit{};
    std::array<QLabel*, 41> lblSeiriNum{};
    std::array<S_Degit*, 2> TimeDegit{};
    QTimer* Timer1 = nullptr;
    // Built-in pictures of the backlight states OFF, ON1 and ON2.
    std::array<QImage, 3> imgRes;
    QWidget* ChimeiCtl = nullptr;

  signals:
    void autoRunChosen();
    void autoRunStopChosen();
    void recordingChosen();
    void recordingStopChosen();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void childEvent(QChildEvent* event) override;

  private:
    friend class BoardZoomLayer;

    void createCells();
    void createLabels();
    void createClock();
    void createViewMenu();

    void zoomChosen(int zoom);
    void ledDotsChosen(bool on);
    void showViewChoices();
    // The available area of the screen the board is on.
    QRect screenArea() const;

    // The board at its own size: the picture and the widgets over it, within `part`.
    void paintUnzoomed(QPainter& painter, const QRect& part) const;
    // The innermost board widget at a point of the board at its own size, the zoom layer
    // left out; null on the background.
    QWidget* boardWidgetAt(QPoint at) const;
    void beginDrag(const QPointF& globalPosition);
    void dragTo(const QPointF& globalPosition, Qt::MouseButtons buttons);
    void endDrag(Qt::MouseButton button);

    QImage picture_;
    QWidget* controlPanel_ = nullptr;
    int zoom_ = 1;
    // The size the window's shape was last cut for.
    QSize shapedSize_;
    bool ledDots_ = true;
    QString viewSettingsPath_;
    BoardZoomLayer* zoomLayer_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    std::array<QAction*, 4> zoomActions_{};
    QAction* ledDotsAction_ = nullptr;
    QAction* autoRunAction_ = nullptr;
    QAction* autoRunStopAction_ = nullptr;
    QAction* recordAction_ = nullptr;
    QAction* recordStopAction_ = nullptr;
    QAction* editRouteAction_ = nullptr;
    std::function<void()> editRoute_;
    // Dragging by hand where the window system cannot move the window itself.
    bool dragging_ = false;
    QPoint dragOffset_;
};
