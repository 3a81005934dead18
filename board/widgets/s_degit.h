#pragma once

#include <cstdint>
#include <optional>

#include <QImage>
#include <QWidget>

#include "board/degit_draw_settings.h"
#include "board/degit_model.h"

// The seven-segment digit cell: the rules live in DegitModel, the picture in a kept surface
// that is redrawn at once whenever a drawing property changes.
class S_Degit : public QWidget {
    Q_OBJECT
  public:
    explicit S_Degit(QWidget* parent = nullptr);

    uint32_t BaseForeColor() const { return model_.BaseForeColor(); }
    uint32_t DegitForeColor() const { return model_.DegitForeColor(); }
    uint32_t BackColor() const { return model_.BackColor(); }
    int16_t FillZero() const { return model_.FillZero(); }
    int16_t ZeroMode() const { return model_.ZeroMode(); }
    int16_t Shift() const { return model_.Shift(); }
    int16_t Keta() const { return model_.Keta(); }
    int16_t DegitSize() const { return model_.DegitSize(); }
    int16_t DegitStyle() const { return model_.DegitStyle(); }
    const DegitValue& Value() const { return model_.Value(); }
    bool UserSet() const { return model_.UserSet(); }
    QWidget* hwnd() { return this; }

    void setBaseForeColor(uint32_t color);
    void setDegitForeColor(uint32_t color);
    void setBackColor(uint32_t color);
    void setFillZero(int16_t fillZero);
    void setZeroMode(int16_t zeroMode);
    void setShift(int16_t shift);
    void setKeta(int16_t keta);
    void setDegitSize(int16_t degitSize);
    void setDegitStyle(int16_t degitStyle);
    void setValue(DegitValue value);
    void setUserSet(bool userSet);

    // The number the board gives the cell (1 to 40), named by the per-cell dialog; 0: none.
    void setCellNumber(int number) { cellNumber_ = number; }
    int cellNumber() const { return cellNumber_; }

    // Opens the per-cell dialog; the values it hands back are stored as they are.
    int32_t ShowSetDlg();
    // Lights every segment (true) or none (false), keeping Shift, ZeroMode and FillZero.
    void ResetDegit(bool lit);

    // A cell placed from its stored definition: values taken as stored, nothing redrawn.
    void loadStoredDefinition(const QVariantMap& stored);

    const DegitModel& model() const { return model_; }
    // The kept picture, as the window system shows it.
    const QImage& surface() const { return surface_; }

    QSize sizeHint() const override;

  signals:
    void DblClick();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // What the kept picture was last drawn from; a redraw from the same is left out.
    struct Drawn {
        QString shown;
        uint32_t baseForeColor = 0;
        uint32_t degitForeColor = 0;
        uint32_t backColor = 0;
        int16_t keta = 0;
        int16_t degitSize = 0;
        int16_t degitStyle = 0;
        QSize size;

        bool operator==(const Drawn&) const = default;
    };

    void apply(DegitModel::Effect effect);
    void redraw();
    Drawn drawnFrom() const;

    DegitModel model_;
    DegitDrawSettings drawSettings_;
    QImage surface_;
    // Empty while the kept picture is not what a redraw would draw (new, loaded or resized).
    std::optional<Drawn> drawn_;
    int cellNumber_ = 0;
};
