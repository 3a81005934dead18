#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>

#include "settings/settings_ports.h"
#include "settings/settings_records.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class ChimeiCtl_A;
class ColourButton;
class Form1;
class MessageHost;
class OptionButton;
class S_Degit;
class frmCtl;

// The options dialog "オプション": six pages of options chosen by the buttons down its left
// edge, OK and キャンセル. It is created hidden at start-up and only ever hidden again, so its
// controls hold the options for the whole run: the rest of the system reads them through
// OptionSource at the moment it needs one. キャンセル (Escape, the close box) puts every
// control back as it was when the dialog was shown.
class frmOption : public QDialog, public OptionSource {
    Q_OBJECT
  public:
    struct Services {
        MessageHost& messages;
        // The colour picker's custom colours, shared with the settings file.
        CustColors& custColors;
        // Shows a folder in the desktop's file manager; false when no launcher could open it.
        std::function<bool(const QString& folder)> openFolder;
        // Speaks a sentence with the announcements' voice, for 試聴; empty: no voice.
        std::function<void(const QString& sentence)> trySpeak;
    };

    explicit frmOption(Services services, QWidget* parent = nullptr);
    ~frmOption() override;

    // Where SetProp puts the options: the board, its stop-name display and the panel whose
    // backlight buttons tell the state in force.
    void attachBoard(Form1& board, ChimeiCtl_A& chimei, frmCtl& panel);

    // The board model's start-up defaults (the labels shown and their three colours), set
    // as a user's clicks would set them.
    void applyModelDefaults(const ::PanelInfo& defaults);

    // Fills Combo2 with the twelve numbering styles and selects the first.
    void AddComboItem();
    // The folder chosen in the folder picker, or the empty text when cancelled.
    QString GetPathString(const QString& defaultPath);
    // Lets the user pick the button's colour; a cancelled picker changes nothing.
    void GetBtnColor(ColourButton& button);

    // Pushes the options that belong to the board's look onto the board.
    void SetProp();

    // Loads the plug-in's properties and comment into page 5, sizes the panel's preview and
    // fills the panel's company list. 2 when the plug-in was taken, 0 when nothing was
    // loaded (an empty path or a file that is not a valid plug-in; nothing changes then).
    int32_t SetPlgin(QString& path);

    // The state of every control, as the settings file stores it.
    OptionInfo GetOptionInfo() const;
    // Sets the controls in their fixed order, raising the same handlers a user's clicks
    // would. A value a control cannot take (a list index past its end, a check state other
    // than 0 to 2) raises RuntimeError; what was set before it stays.
    void SetOptionInfo(const OptionInfo& info);

    // キャンセル: the controls, the custom colours and the plug-in's lists go back to what
    // they held when the dialog was shown, and nothing is applied; then the dialog hides.
    void reject() override;

    // OptionSource: each group read from the controls now.
    ::DataDirInfo DataDirInfo() const override;
    ::PanelInfo PanelInfo() const override;
    ::DegitOptInfo DegitOptInfo() const override;
    ::ChimeiOptInfo ChimeiOptInfo() const override;
    ::SoundInfo SoundInfo() const override;
    ::SeiriPrevInfo SeiriPrevInfo() const override;

    // Page buttons and pages.
    std::array<QPushButton*, 6> Option1{};
    std::array<QGroupBox*, 6> Frame1{};
    QPushButton* Command4 = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Page 0: data folders.
    std::array<QLabel*, 2> Label3{};
    std::array<QLineEdit*, 2> Text2{};
    std::array<QPushButton*, 2> Command3{};
    std::array<QPushButton*, 2> Command10{};
    // Under each path box: why its folder or file cannot be used (frm_option_warnings.cpp).
    std::array<QLabel*, 2> lblFolderWarning{};
    // "読みの辞書...": the reading table of the announcement folder.
    QPushButton* cmdYomi = nullptr;

    // Page 1: ticket-number labels and panel pictures.
    QCheckBox* Check1 = nullptr;
    QFrame* Frame3 = nullptr;
    std::array<QLabel*, 6> Label4{};  // 1 to 5
    std::array<ColourButton*, 3> Command5{};
    QComboBox* Combo2 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLabel* Label15 = nullptr;
    QGroupBox* Frame4 = nullptr;
    std::array<OptionButton*, 8> Option3{};
    std::array<QGroupBox*, 3> Frame6{};
    std::array<QLineEdit*, 3> txtSelectPanel{};
    std::array<QPushButton*, 3> Command6{};
    std::array<QLabel*, 3> lblPanelWarning{};
    QLabel* Label5 = nullptr;  // Label5(1)

    // Page 2: digit colours and information digits.
    std::array<QGroupBox*, 2> Frame5{};
    std::array<QLabel*, 4> Label6{};
    std::array<ColourButton*, 3> Command8{};
    S_Degit* S_Degit1 = nullptr;
    std::array<QCheckBox*, 5> Check3{};
    std::array<QComboBox*, 5> Combo4{};
    QLabel* Label7 = nullptr;

    // Page 3: stop-name display.
    std::array<QLabel*, 2> Label8{};
    std::array<ColourButton*, 2> Command9{};
    QLabel* Label9 = nullptr;
    QComboBox* Combo3 = nullptr;
    QCheckBox* Check4 = nullptr;

    // Page 4: sounds.
    std::array<QLabel*, 12> Label1{};
    std::array<QLineEdit*, 11> txtSelectSound{};
    std::array<QPushButton*, 11> cmdSelectSound{};
    std::array<QLabel*, 11> lblSoundWarning{};
    std::array<OptionButton*, 2> Option5{};
    std::array<QGroupBox*, 2> Frame2{};
    QGroupBox* Frame8 = nullptr;
    std::array<OptionButton*, 2> Option6{};
    std::array<OptionButton*, 4> Option2{};
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame9 = nullptr;
    std::array<OptionButton*, 2> Option7{};

    // Page 5: ticket preview.
    QCheckBox* chkUseSeiriPrev = nullptr;
    QGroupBox* Frame10 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtSeiriPlgDir = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command11 = nullptr;
    QLabel* Label11 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label13 = nullptr;
    QPlainTextEdit* txtPlginComment = nullptr;
    QGroupBox* Frame7 = nullptr;
    std::array<OptionButton*, 3> Option4{};
    QLabel* Label14 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* Command7 = nullptr;

  protected:
    // Each opening checks the path boxes and remembers what キャンセル puts back. The first
    // centres the dialog on the panel's screen; it reopens where it was.
    void showEvent(QShowEvent* event) override;

  private:
    // Building, one page each (frm_option_pages.cpp).
    void buildPageButtons();
    void buildFoldersPage(QGroupBox* page);
    void buildLabelsPage(QGroupBox* page);
    void buildDigitsPage(QGroupBox* page);
    void buildChimeiPage(QGroupBox* page);
    void buildSoundPage(QGroupBox* page);
    void buildTicketPage(QGroupBox* page);
    void connectControls();
    void connectWarnings();

    void Form_Load();

    void Option1_Click(int index);
    void Option5_Click(int index);
    void Check1_Click();
    void Check3_Click(int index);
    void Option3_Click(int index);
    void chkUseSeiriPrev_Click();
    void Command3_Click(int index);
    void Command10_Click(int index);
    void cmdYomi_Click();
    void cmdSelectSound_Click(int index);
    void Command6_Click(int index);
    void Command5_Click(int index);
    void Command8_Click(int index);
    void Command9_Click(int index);
    void Command1_Click();
    void Command11_Click();
    void Command7_Click();
    void Command4_Click();
    void cmdCancel_Click();

    // The warnings under the path boxes, checked afresh: all of them at each opening, a box's
    // own whenever its text changes while the dialog is shown. None of them stops OK.
    void showPathWarnings();

    // Sets the controls from a record as SetOptionInfo does, but applies nothing to the board
    // or the panel.
    void putOptionInfo(const OptionInfo& info);

    // What the dialog showed when it opened, and putting it back (frm_option_cancel.cpp).
    struct ShownState {
        OptionInfo options;
        ::CustColors custColors{};
        QStringList plginProperties;
        QString plginComment;
        QStringList companies;
        int company = -1;
        QSize previewSize;
        // The controls the check boxes and option buttons enable or show, put back as they
        // were: their handlers invert on each change, and a stored greyed box or a group with
        // none selected can leave them apart from their boxes.
        struct Dependent {
            QWidget* widget;
            bool enabled;
            bool hidden;
        };
        std::vector<Dependent> dependents;
    };
    void rememberShownState();
    void putBackShownState();

    // The control panel's backlight handler with the state its buttons show: the panel
    // picture the panel options choose goes behind the board, the labels take its colour.
    void reapplyBacklight();

    // A chosen path that code page 932 cannot store is refused with a message; true when
    // the path may go into its box.
    bool acceptStorable(const QString& text, const QString& field);
    // The first text box whose text cannot be stored, reported; true when all can.
    bool allTextsStorable();

    Services services_;
    Form1* board_ = nullptr;
    ChimeiCtl_A* chimei_ = nullptr;
    frmCtl* panel_ = nullptr;
    bool placed_ = false;
    std::optional<ShownState> shown_;
};
