#pragma once

#include <optional>

#include <QString>

#include "platform/runtime_error.h"
#include "settings/settings_records.h"

class ChimeiCtl_A;
class Form1;
class MessageHost;
class frmCtl;
class frmOption;

// The settings file: read once at start-up into the windows, gathered from them and written
// once at the confirmed exit. The records are the program's one shared instance; they move
// values between the windows and the file and hold nothing in between.
class mdlIniIo {
  public:
    struct Windows {
        Form1& board;
        ChimeiCtl_A& chimei;
        frmCtl& panel;
        frmOption& options;
    };

    mdlIniIo(Windows windows, StoredSettings& records, MessageHost& messages, QString path);

    // Reads the file and hands its values to the cells, the stop-name display, the options
    // dialog, the panel and the board, then applies the options. A missing file is a first
    // run: nothing is read or applied, and false comes back. Any other failure is shown in
    // the settings error box and ends the reading; what was applied before it stays. True
    // when a file was read, even when its values stopped part-way.
    bool LoadIni();

    // Gathers everything from the windows and writes the file so that a failure leaves the
    // old file whole; a failure is shown in the save error box. After a reading that failed,
    // the operator is asked first: what the file held may be worth more than what the
    // program made of it, and a "no" ends the program without saving. Nothing is saved while
    // read-only.
    void SaveIni();

    const QString& path() const { return path_; }
    // Where the exit's save goes from now on.
    void setPath(QString path) { path_ = std::move(path); }
    // Read-only: the exit leaves the file as it is (another simulator is using it).
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

  private:
    void applyStoredCells();
    bool mayWriteOverFailedFile();

    Windows w_;
    StoredSettings& records_;
    MessageHost& messages_;
    QString path_;
    bool readOnly_ = false;
    // The file whose reading failed and why, for the question at the exit.
    std::optional<RuntimeError> loadFailure_;
    QString failedPath_;
};
