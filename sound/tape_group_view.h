#pragma once

#include <QString>

// The control panel's announcement group as the announcement module switches it.
class TapeGroupView {
  public:
    virtual ~TapeGroupView() = default;
    virtual void setTapeGroupEnabled(bool enabled) = 0;
    virtual void setTapeGroupCaption(const QString& caption) = 0;
    // 送り, 戻し, ■ and 調整.
    virtual void enableTapeButtons() = 0;
};
