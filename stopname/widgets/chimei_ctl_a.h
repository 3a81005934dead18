#pragma once

#include <cstdint>

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "stopname/chimei_layout.h"
#include "stopname/chimei_scroll.h"
#include "stopname/dot_canvas.h"

class QFrame;
class QPainter;
class ChimeiStrip;

// The stop-name display of the fare board: a narrow frame in which a name is written top to
// bottom in 16 x 16 dot cells; names of seven cells or more scroll upward.
class ChimeiCtl_A : public QWidget {
    Q_OBJECT

  public:
    static constexpr uint32_t kDefaultBackColor = 0x00808080;  // grey
    static constexpr uint32_t kDefaultForeColor = 0x0000BEFF;  // amber
    static constexpr int16_t kDefaultSpeed = 5;
    static constexpr int32_t kDefaultScrollStartWait = 1500;
    static constexpr int16_t kDefaultMode = 0;
    static constexpr int16_t kDefaultAppearance = 1;
    static constexpr int16_t kDefaultFontMode = 0;
    static constexpr bool kDefaultFontBold = false;

    static constexpr int kFrameWidth = 37;
    static constexpr int kFrameHeight = 196;

    explicit ChimeiCtl_A(QWidget* parent = nullptr);

    // Colours are 0x00BBGGRR values. A new BackColor erases the strip; a new ForeColor only
    // applies to dots drawn from then on.
    uint32_t BackColor() const { return backColor_; }
    void SetBackColor(uint32_t color);
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t color);

    // Scroll step in 1/200 pixel per pass (2000 passes a second); read at every pass.
    int16_t Speed() const { return speed_; }
    void SetSpeed(int16_t speed);
    // Milliseconds of pause before each pass over a long name; read at every pause.
    int32_t ScrollStartWait() const { return scrollStartWait_; }
    void SetScrollStartWait(int32_t milliseconds);

    int16_t Mode() const { return mode_; }
    void SetMode(int16_t mode);
    int16_t Appearance() const { return appearance_; }
    void SetAppearance(int16_t appearance);
    int16_t FontMode() const { return fontMode_; }
    void SetFontMode(int16_t fontMode);
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool bold);

    // Shows a stop name; the empty text blanks the display. Returns at once, also when the
    // name starts scrolling.
    void SetChimei(const QString& text);
    // The name last given to SetChimei.
    const QString& Chimei() const { return chimei_; }
    // Draws the name shown again with the colours and font now set, where it stands: a new
    // BackColor has erased it, and a scrolling name goes on from where it is.
    void RedrawChimei();
    void Refresh();

    // What the display holds, for the tool and for checks: the strip image as drawn, the
    // strip's position inside the frame and the frame's outer size.
    const QImage& StripImage() const;
    QPoint StripPos() const;
    QSize FrameSize() const;
    bool StopScroll() const { return scroll_.stopScroll(); }
    chimei::ChimeiScroll::Phase ScrollPhase() const { return scroll_.phase(); }
    // Full passes the names shown have made, counting up from the control's making.
    int64_t NamePasses() const { return scroll_.namePasses(); }

    // For a board shown `zoom` times enlarged: paints the part `area` (in the control's own
    // pixels) of what the frame holds, with each lit dot a round LED, the control's top-left at
    // the painter's origin. The frame itself is left to the board's enlarged picture.
    void paintLedDots(QPainter& painter, int zoom, const QRect& area) const;

    QSize sizeHint() const override;

  signals:
    // Every setter reports its property by name, for a host that stores them.
    void PropertyChanged(const QString& name);

  private:
    // Longest stretch of time one frame catches up on; a longer stall (a sound played with
    // waiting) holds the name where it was instead of making it jump.
    static constexpr int kMaxPassesPerFrame = chimei::ChimeiScroll::kPassesPerSecond / 10;

    void DrawDot16(int32_t x, int32_t y, QByteArrayView piece);
    void drawPieces(const chimei::ChimeiLayout& layout);
    void ScrollChimei();
    void startPause();
    void pauseEnded();
    void frameTick();
    void showScrollPosition();
    void applyAppearance();
    void placeClientArea();

    QFrame* Picture2;
    QWidget* frameInside_;
    ChimeiStrip* Picture1;
    chimei::DotCanvas Picture3;

    uint32_t backColor_ = kDefaultBackColor;
    uint32_t foreColor_ = kDefaultForeColor;
    int16_t speed_ = kDefaultSpeed;
    int32_t scrollStartWait_ = kDefaultScrollStartWait;
    int16_t mode_ = kDefaultMode;
    int16_t appearance_ = kDefaultAppearance;
    int16_t fontMode_ = kDefaultFontMode;
    bool fontBold_ = kDefaultFontBold;
    // The name last given to SetChimei.
    QString chimei_;

    chimei::ChimeiScroll scroll_;
    QTimer pauseTimer_;
    QTimer frameTimer_;
    QElapsedTimer movingClock_;
    int64_t passesRun_ = 0;
    // Only the pause at the start of a scroll, not the one at each restart, turns a Speed of 0
    // into 1; a 0 set later holds the name still at its start.
    bool firstPause_ = false;
};
