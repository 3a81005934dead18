#pragma once

#include <vector>

#include <QRadioButton>

#include "settings/settings_records.h"

class QLabel;

// An option button of a group as the settings file keeps them: each button's own state is
// stored, so a group may come back with none selected. Selecting a button clears the others
// of its group; clearing one clears only that one. A click always selects.
class OptionButton : public QRadioButton {
    Q_OBJECT
  public:
    explicit OptionButton(const QString& text, QWidget* parent = nullptr);

    // Makes the buttons one group.
    static void group(const std::vector<OptionButton*>& buttons);

    // Long captions wrap onto more lines beside the indicator instead of widening the page.
    void setWordWrap(bool wrap);

    // -1 selected, 0 not; any stored value other than 0 selects.
    Bool16 value() const { return isChecked() ? Bool16{-1} : Bool16{0}; }
    void setValue(Bool16 value);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

  protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void clearPartners(bool selected);
    int indicatorWidth() const;

    // Shows the caption when it wraps; the button's own text stays the caption.
    QLabel* wrapped_ = nullptr;

    std::vector<OptionButton*> partners_;
};
