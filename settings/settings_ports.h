#pragma once

#include "settings/settings_records.h"

// Where the rest of the system reads an option at the moment it uses it. The options dialog's
// controls are the live store, so each call gathers the group from them afresh; nothing keeps
// a copy between uses.
class OptionSource {
  public:
    virtual ~OptionSource() = default;

    virtual ::DataDirInfo DataDirInfo() const = 0;
    virtual ::PanelInfo PanelInfo() const = 0;
    virtual ::DegitOptInfo DegitOptInfo() const = 0;
    virtual ::ChimeiOptInfo ChimeiOptInfo() const = 0;
    virtual ::SoundInfo SoundInfo() const = 0;
    virtual ::SeiriPrevInfo SeiriPrevInfo() const = 0;
};
