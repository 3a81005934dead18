#pragma once

#include <QString>

#include "sound/sound_ports.h"

// The panel's announcement group as the announcement module leaves it.
class RecordingTapeGroup final : public TapeGroupView {
  public:
    void setTapeGroupEnabled(bool enabled) override { this->enabled = enabled; }
    void setTapeGroupCaption(const QString& caption) override { this->caption = caption; }
    void enableTapeButtons() override { buttonsEnabled = true; }

    bool enabled = false;
    QString caption;
    bool buttonsEnabled = false;
};
