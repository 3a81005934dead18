/*
 * Carries the settings between one file and the program's windows, with the shared records as the
 * carrier in both directions. Loading first fills the option, panel and position records from the
 * windows, lets the file overwrite them, and then hands the result to the windows. Saving gathers
 * the windows again and writes the file. A failed load is remembered, and that memory makes the
 * later save ask before it overwrites.
 */
#include "options/widgets/mdl_ini_io.h"

#include <QDir>
#include <QFileInfo>

#include "board/widgets/form1.h"
#include "board/widgets/s_degit.h"
#include "control/widgets/frmctl.h"
#include "options/widgets/frm_option.h"
#include "platform/platform_ports.h"
#include "platform/runtime_error.h"
#include "settings/settings_file.h"
#include "stopname/widgets/chimei_ctl_a.h"

namespace {

const QString kTitle = QStringLiteral("ハコベ");

}  // namespace

// The windows, records and message host are held by reference and must outlive this object.
// Nothing is read until LoadIni is called.
mdlIniIo::mdlIniIo(Windows windows, StoredSettings& records, MessageHost& messages, QString path)
    : w_(windows), records_(records), messages_(messages), path_(std::move(path)) {}

bool mdlIniIo::LoadIni() {
    // A file that is not there, or a folder that does not exist yet (the user's configuration
    // folder before the first save), is the first run.
    if (path_.isEmpty() || !QFileInfo::exists(path_)) {
        // No failure is recorded on this way out, so the save at the exit creates the file without
        // asking.
        return false;
    }
    bool loaded = false;
    try {
        // Fields a short file does not reach keep what the windows show now.
        records_.OptionInfo = w_.options.GetOptionInfo();
        w_.panel.GetCtrlDataInfo(records_.CtrlDataInfo);
        w_.board.GetFormInfo(records_.FormInfo.FormLeft, records_.FormInfo.FormTop);
        loadSettingsFile(path_, records_);
        // Set before the values are applied: an error box raised by a later step still ends in
        // true, because the file itself was read.
        loaded = true;

        applyStoredCells();
        w_.options.SetOptionInfo(records_.OptionInfo);
        w_.panel.SetCtrlDataInfo(records_.CtrlDataInfo);
        w_.board.SetFormInfo(records_.FormInfo.FormLeft, records_.FormInfo.FormTop);
        w_.options.SetProp();
    } catch (const RuntimeError& e) {
        // Covers a file that disappears between the check above and the opening. It counts as a
        // first run, with no box and no question at the exit.
        if (e.number() == err::BadFileNameOrNumber || e.number() == err::FileNotFound) {
            return false;
        }
        messages_.show(errorBoxText(e, u"mdlIniIo.LoadIni()"), kTitle, MessageIcon::None,
                       MessageButtons::Ok);
        // Kept until SaveIni. The path is copied because setPath may change path_ in the meantime,
        // and the question names the file that failed.
        loadFailure_ = e;
        failedPath_ = path_;
    }
    return loaded;
}

void mdlIniIo::applyStoredCells() {
    const DegitOptInfo& colours = records_.OptionInfo.DegitOptInfo;
    // Cells on the board count from 1 and records from 0, so cell 1 takes DegitCells[0]. SaveIni
    // uses the same shift.
    for (int i = 1; i <= DegitCellCount; ++i) {
        S_Degit* cell = w_.board.Degit[i];
        const DegitCellInfo& info = records_.DegitCells[static_cast<size_t>(i - 1)];
        cell->setZeroMode(info.ZeroMode);
        cell->setShift(info.Shift);
        cell->setFillZero(info.FillZero);
        cell->setBackColor(colours.DegitBackColor);
        cell->setBaseForeColor(colours.DegitBaseForeColor);
        cell->setDegitForeColor(colours.DegitLitForeColor);
        cell->setValue(QStringLiteral(" "));
    }
    // The clock digits share the colours only; no modes are stored for them.
    for (S_Degit* clock : w_.board.TimeDegit) {
        clock->setBackColor(colours.DegitBackColor);
        clock->setBaseForeColor(colours.DegitBaseForeColor);
        clock->setDegitForeColor(colours.DegitLitForeColor);
    }
    w_.chimei.SetBackColor(records_.OptionInfo.ChimeiOptInfo.ChimeiBackColor);
    w_.chimei.SetForeColor(records_.OptionInfo.ChimeiOptInfo.ChimeiForeColor);
}

// Call only with loadFailure_ set, since it is dereferenced here; SaveIni tests it first. Any
// answer but Yes leaves the file alone.
bool mdlIniIo::mayWriteOverFailedFile() {
    const QString question =
        QStringLiteral(
            "起動時にこの設定ファイルを読み込めませんでした。\n%1\n"
            "エラー Code:%2 %3\n\n"
            "保存すると、このファイルの今の内容は失われます。上書きして保存しますか？\n"
            "（いいえ: 保存せずに終了します）")
            .arg(QDir::toNativeSeparators(failedPath_), QString::number(loadFailure_->number()),
                 loadFailure_->description());
    return messages_.show(question, QStringLiteral("ハコベの終了確認"), MessageIcon::Warning,
                          MessageButtons::YesNo) == MessageAnswer::Yes;
}

void mdlIniIo::SaveIni() {
    // Tested before the question, so a read-only run never asks about overwriting.
    if (path_.isEmpty() || readOnly_) {
        return;
    }
    if (loadFailure_ && !mayWriteOverFailedFile()) {
        return;
    }
    // The reverse of applyStoredCells, without the colours: those are stored once, with the
    // options, and come from the dialog below.
    for (int i = 1; i <= DegitCellCount; ++i) {
        const S_Degit* cell = w_.board.Degit[i];
        DegitCellInfo& info = records_.DegitCells[static_cast<size_t>(i - 1)];
        info.ZeroMode = cell->ZeroMode();
        info.Shift = cell->Shift();
        info.FillZero = cell->FillZero();
    }
    records_.OptionInfo = w_.options.GetOptionInfo();
    w_.panel.GetCtrlDataInfo(records_.CtrlDataInfo);
    w_.board.GetFormInfo(records_.FormInfo.FormLeft, records_.FormInfo.FormTop);
    try {
        // The user's configuration folder may not exist before the first save.
        const QString folder = QFileInfo(path_).absolutePath();
        if (!QFileInfo::exists(folder)) {
            QDir().mkpath(folder);
        }
        saveSettingsFile(path_, records_);
    } catch (const RuntimeError& e) {
        messages_.show(errorBoxText(e), kTitle, MessageIcon::None, MessageButtons::Ok);
    }
}
