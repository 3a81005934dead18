#pragma once

#include "settings/settings_ports.h"
#include "settings/settings_records.h"

// The options as plain records, for code with no options dialog behind it (the editor started
// on its own, tests): each read returns the group as it is at that moment, as the dialog's
// controls would.
class PlainOptions final : public OptionSource {
  public:
    ::DataDirInfo DataDirInfo() const override { return info.DataDirInfo; }
    ::PanelInfo PanelInfo() const override { return info.PanelInfo; }
    ::DegitOptInfo DegitOptInfo() const override { return info.DegitOptInfo; }
    ::ChimeiOptInfo ChimeiOptInfo() const override { return info.ChimeiOptInfo; }
    ::SoundInfo SoundInfo() const override { return info.SoundInfo; }
    ::SeiriPrevInfo SeiriPrevInfo() const override { return info.SeiriPrevInfo; }

    OptionInfo info;
};
