#pragma once

#include <array>
#include <cstdint>
#include <map>

#include <QByteArray>
#include <QDate>
#include <QString>

// The values kept from one run to the next. Field names are the ones every other part of the
// system uses; each record lists its fields in the order they are stored in the settings file,
// through a static visit(self, visitor) that calls visitor(name, field) for each of them, so
// that the file reader, the writer and the tool share one field list.

using Bool16 = int16_t;     // option button: -1 selected, 0 not selected
using Check16 = int16_t;    // check box: 0 unchecked, 1 checked
using Index16 = int16_t;    // drop-down choice: 0-based, -1 nothing selected
using Colour32 = uint32_t;  // 0x00BBGGRR

// An option button takes any non-zero stored value as selected, as a Boolean control does.
constexpr bool isSelected(Bool16 state) { return state != 0; }

struct DataDirInfo {
    QString FareDataDir;
    QString TapeDataDir;

    bool operator==(const DataDirInfo&) const = default;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor&& v) {
        v("FareDataDir", self.FareDataDir);
        v("TapeDataDir", self.TapeDataDir);
    }
};

struct PanelInfo {
    // The label defaults are the board model's start-up defaults, which replace the dialog's
    // own (UseSeiriNumAuto 0, SeiriNumColorOn2 0xC0FFC0) before any settings are read.
    Check16 UseSeiriNumAuto = 1;
    Colour32 SeiriNumColorOff = 0x008000;
    Colour32 SeiriNumColorOn1 = 0x00C000;
    Colour32 SeiriNumColorOn2 = 0x00C000;
    Index16 SeiriNumStyle = 0;
    Check16 SeiriNumZeroPad = 0;
    Bool16 PanelAuto = -1;
    Bool16 PanelEach = 0;
    Bool16 PanelOffBuiltin = -1;
    Bool16 PanelOffUser = 0;
    Bool16 PanelOn1Builtin = -1;
    Bool16 PanelOn1User = 0;
    Bool16 PanelOn2Builtin = -1;
    Bool16 PanelOn2User = 0;
    QString PanelOffFile;
    QString PanelOn1File;
    QString PanelOn2File;

    bool operator==(const PanelInfo&) const = default;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor&& v) {
        v("UseSeiriNumAuto", self.UseSeiriNumAuto);
        v("SeiriNumColorOff", self.SeiriNumColorOff);
        v("SeiriNumColorOn1", self.SeiriNumColorOn1);
        v("SeiriNumColorOn2", self.SeiriNumColorOn2);
        v("SeiriNumStyle", self.SeiriNumStyle);
        v("SeiriNumZeroPad", self.SeiriNumZeroPad);
        v("PanelAuto", self.PanelAuto);
        v("PanelEach", self.PanelEach);
        v("PanelOffBuiltin", self.PanelOffBuiltin);
        v("PanelOffUser", self.PanelOffUser);
        v("PanelOn1Builtin", self.PanelOn1Builtin);
        v("PanelOn1User", self.PanelOn1User);
        v("PanelOn2Builtin", self.PanelOn2Builtin);
        v("PanelOn2User", self.PanelOn2User);
        v("PanelOffFile", self.PanelOffFile);
        v("PanelOn1File", self.PanelOn1File);
        v("PanelOn2File", self.PanelOn2File);
    }
};

struct DegitOptInfo {
    Colour32 DegitBackColor = 0x808080;
    Colour32 DegitBaseForeColor = 0x969696;
    Colour32 DegitLitForeColor = 0x72D2F8;
    Check16 InfoOrderUse = 0;
    Index16 InfoOrderCell = 0;
    Check16 InfoOrderFromZero = 0;
    Check16 InfoSeiriUse = 0;
    Index16 InfoSeiriCell = 0;
    Check16 InfoRouteUse = 0;
    Index16 InfoRouteCell = 0;
    Check16 InfoColUse = 0;
    Index16 InfoColColumn = 0;
    Index16 InfoColCell = 0;

    bool operator==(const DegitOptInfo&) const = default;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor&& v) {
        v("DegitBackColor", self.DegitBackColor);
        v("DegitBaseForeColor", self.DegitBaseForeColor);
        v("DegitLitForeColor", self.DegitLitForeColor);
        v("InfoOrderUse", self.InfoOrderUse);
        v("InfoOrderCell", self.InfoOrderCell);
        v("InfoOrderFromZero", self.InfoOrderFromZero);
        v("InfoSeiriUse", self.InfoSeiriUse);
        v("InfoSeiriCell", self.InfoSeiriCell);
        v("InfoRouteUse", self.InfoRouteUse);
        v("InfoRouteCell", self.InfoRouteCell);
        v("InfoColUse", self.InfoColUse);
        v("InfoColColumn", self.InfoColColumn);
        v("InfoColCell", self.InfoColCell);
    }
};

struct ChimeiOptInfo {
    Colour32 ChimeiBackColor = 0x808080;
    Colour32 ChimeiForeColor = 0x00FFFF;
    Index16 ChimeiFontMode = -1;
    Check16 ChimeiFontBold = 0;

    bool operator==(const ChimeiOptInfo&) const = default;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor&& v) {
        v("ChimeiBackColor", self.ChimeiBackColor);
        v("ChimeiForeColor", self.ChimeiForeColor);
        v("ChimeiFontMode", self.ChimeiFontMode);
        v("ChimeiFontBold", self.ChimeiFontBold);
    }
};

struct SoundInfo {
    QString SndRouteSet;
    QString SndReset;
    Bool16 SndStepAlways = -1;
    Bool16 SndStepByColumn = 0;
    Bool16 SndStepSync = 0;
    Bool16 SndStepAsync = -1;
    QString SndStepFile;
    Index16 SndStepColumn = 0;
    QString SndStepFile1;
    QString SndStepFile2;
    QString SndStepFile3;
    Bool16 SndTapeAlways = -1;
    Bool16 SndTapeByFlag = 0;
    Bool16 SndTapeSync = -1;
    Bool16 SndTapeAsync = 0;
    QString SndTapeFile;
    QString SndTapeFile1;
    QString SndTapeFile2;
    QString SndTapeFile3;

    bool operator==(const SoundInfo&) const = default;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor&& v) {
        v("SndRouteSet", self.SndRouteSet);
        v("SndReset", self.SndReset);
        v("SndStepAlways", self.SndStepAlways);
        v("SndStepByColumn", self.SndStepByColumn);
        v("SndStepSync", self.SndStepSync);
        v("SndStepAsync", self.SndStepAsync);
        v("SndStepFile", self.SndStepFile);
        v("SndStepColumn", self.SndStepColumn);
        v("SndStepFile1", self.SndStepFile1);
        v("SndStepFile2", self.SndStepFile2);
        v("SndStepFile3", self.SndStepFile3);
        v("SndTapeAlways", self.SndTapeAlways);
        v("SndTapeByFlag", self.SndTapeByFlag);
        v("SndTapeSync", self.SndTapeSync);
        v("SndTapeAsync", self.SndTapeAsync);
        v("SndTapeFile", self.SndTapeFile);
        v("SndTapeFile1", self.SndTapeFile1);
        v("SndTapeFile2", self.SndTapeFile2);
        v("SndTapeFile3", self.SndTapeFile3);
    }
};

// The text FixedDate holds for a date: "yyyy/mm/dd".
QString fixedDateText(QDate date);

struct SeiriPrevInfo {
    Check16 UseSeiriPrev = 0;
    QString SeiriPlgPath;
    Bool16 DateModePrint = -1;
    Bool16 DateModeKeep = 0;
    Bool16 DateModeFixed = 0;
    // Its default is today's date, so it depends on the clock: it starts empty here and
    // defaultStoredSettings(today) fills it.
    QString FixedDate;

    bool operator==(const SeiriPrevInfo&) const = default;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor&& v) {
        v("UseSeiriPrev", self.UseSeiriPrev);
        v("SeiriPlgPath", self.SeiriPlgPath);
        v("DateModePrint", self.DateModePrint);
        v("DateModeKeep", self.DateModeKeep);
        v("DateModeFixed", self.DateModeFixed);
        v("FixedDate", self.FixedDate);
    }
};

// Every option of the options dialog, in six groups stored one after the other.
struct OptionInfo {
    ::DataDirInfo DataDirInfo;
    ::PanelInfo PanelInfo;
    ::DegitOptInfo DegitOptInfo;
    ::ChimeiOptInfo ChimeiOptInfo;
    ::SoundInfo SoundInfo;
    ::SeiriPrevInfo SeiriPrevInfo;

    bool operator==(const OptionInfo&) const = default;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor&& v) {
        v("DataDirInfo", self.DataDirInfo);
        v("PanelInfo", self.PanelInfo);
        v("DegitOptInfo", self.DegitOptInfo);
        v("ChimeiOptInfo", self.ChimeiOptInfo);
        v("SoundInfo", self.SoundInfo);
        v("SeiriPrevInfo", self.SeiriPrevInfo);
    }
};

// A stored window place on no screen: the program then puts the window at its start place.
constexpr int32_t NoStoredPlace = INT32_MIN;

// The control panel's stored state. Window positions are in twips.
struct CtrlDataInfo {
    int16_t InputFrame = 0;
    int32_t ScrollSpeed = 1;
    int32_t ScrollWait = 0;
    Check16 LateNightFare = 0;
    Check16 SeiriPrevOpen = 0;
    // The panel's own start-up place is the bottom-right corner of the screen, which only the
    // panel can work out; these hold 0 until a file or the panel fills them.
    int32_t CtlLeft = 0;
    int32_t CtlTop = 0;

    bool operator==(const CtrlDataInfo&) const = default;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor&& v) {
        v("InputFrame", self.InputFrame);
        v("ScrollSpeed", self.ScrollSpeed);
        v("ScrollWait", self.ScrollWait);
        v("LateNightFare", self.LateNightFare);
        v("SeiriPrevOpen", self.SeiriPrevOpen);
        v("CtlLeft", self.CtlLeft);
        v("CtlTop", self.CtlTop);
    }
};

// The fare board's stored place, in twips.
struct FormInfo {
    int32_t FormLeft = 0;
    int32_t FormTop = 0;

    bool operator==(const FormInfo&) const = default;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor&& v) {
        v("FormLeft", self.FormLeft);
        v("FormTop", self.FormTop);
    }
};

// The colour picker's custom colours.
using CustColors = std::array<Colour32, 17>;

// The digit settings of one fare cell, as its own settings dialog leaves them.
struct DegitCellInfo {
    int16_t Shift = 0;
    int16_t ZeroMode = 0;
    int16_t FillZero = 0;

    bool operator==(const DegitCellInfo&) const = default;

    template <class Self, class Visitor>
    static void visit(Self& self, Visitor&& v) {
        v("Shift", self.Shift);
        v("ZeroMode", self.ZeroMode);
        v("FillZero", self.FillZero);
    }
};

constexpr int DegitCellCount = 40;

// Entry i - 1 is the cell Degit(i).
using DegitCells = std::array<DegitCellInfo, DegitCellCount>;

// A text as the file held it when its bytes do not come back from the text they decode to:
// a byte code page 932 lacks reads as U+FFFD, and one of its characters with two codes comes
// back under the other. Saving such a text unchanged writes these bytes again, so that one bad
// byte neither blocks every later save nor alters a path the user never touched.
struct StoredTextBytes {
    QString text;  // what `bytes` decoded to
    QByteArray bytes;

    bool operator==(const StoredTextBytes&) const = default;
};

// Everything the settings file holds.
struct StoredSettings {
    ::OptionInfo OptionInfo;
    ::CtrlDataInfo CtrlDataInfo;
    ::FormInfo FormInfo;
    ::CustColors CustColors{};
    // The cell count as found in the file; it never decides how many cells are read, and 40
    // is always written.
    int16_t CellCount = DegitCellCount;
    ::DegitCells DegitCells{};
    // By text field name, only for the texts read that way; the records above stay the only
    // values, so that whoever fills them again (the options dialog at the save) needs to know
    // nothing of this.
    std::map<QString, StoredTextBytes> TextBytes;

    bool operator==(const StoredSettings&) const = default;
};

// The values in force when no settings file exists; FixedDate is the given day.
StoredSettings defaultStoredSettings(QDate today);
