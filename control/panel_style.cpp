#include "control/panel_style.h"

#include <QStringList>

namespace {
const QStringList kJapaneseFaces = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                    QStringLiteral("Noto Sans CJK JP")};
}

QFont panelFont() {
    QFont font;
    font.setFamilies(kJapaneseFaces);
    font.setPixelSize(12);
    return font;
}

QFont keypadDigitFont() {
    QFont font = panelFont();
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

QString panelStyleSheet() {
    return QStringLiteral(R"(
#panelSurface { background-color: #000000; }
QLabel { color: #d2d8de; background: transparent; }
QLabel:disabled { color: #5f656c; }

#inputPage, #scrollFrame, #previewArea {
    background-color: #15181c; border: 1px solid #353b43; border-radius: 4px;
}
QGroupBox {
    background-color: #15181c; border: 1px solid #353b43; border-radius: 4px;
    margin-top: 6px; color: #9fb6cc;
}
QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 3px; }
QGroupBox:disabled { color: #6a7078; }

QPushButton {
    color: #eef1f4; border: 1px solid #0e1013; border-radius: 3px; padding: 0;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4d545d, stop:1 #30353b);
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #5a626c, stop:1 #383e45); }
QPushButton:pressed { background: #23272c; }
QPushButton:checked { color: #1a1200; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #f0b53a, stop:1 #b97d12); }
QPushButton:disabled { color: #5f656c; background: #23262a; border-color: #1a1c1f; }
QPushButton:focus { border-color: #c89a3a; }

#resetButton { font-weight: bold; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #a53a2c, stop:1 #6d2118); }
#resetButton:pressed { background: #521a13; }
#resetButton:disabled { color: #6a5a58; background: #2a2120; }
#stepForward { font-weight: bold; font-size: 13px; background: qlineargradient(x1:0, y1:0,
    x2:0, y2:1, stop:0 #2f6e96, stop:1 #1c4663); }
#stepForward:pressed { background: #163750; }
#stepForward:disabled { color: #56616b; background: #1f262c; }
#displayClear:checked { color: #ffffff; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #c0392b, stop:1 #822519); }
#tapeButton { font-size: 11px; }

#pageTitle { color: #9fb6cc; font-weight: bold; }
#digitDisplay {
    color: #ffb43a; background-color: #140d02; border: 1px solid #4a3512; border-radius: 2px;
    font-family: "IPAGothic"; font-size: 17px; font-weight: bold; padding-right: 3px;
}
#digitDash { color: #ffb43a; font-size: 15px; font-weight: bold; }
#scrollValue { color: #ffb43a; font-weight: bold; }
#digitDisplay:disabled, #digitDash:disabled, #scrollValue:disabled { color: #6a5630; }

QListWidget {
    color: #cfd6dd; background-color: #0b0d10; border: 1px solid #353b43;
    font-size: 11px; outline: none;
}
QListWidget::item { padding: 0; border: none; }
QListWidget::item:selected { color: #1a1200; background-color: #f0b53a; }
QListWidget:disabled { color: #50555b; }

#backlightButton { font-size: 11px; font-weight: bold; color: #b8c0c8; background: #23272c;
    border-radius: 2px; }
#backlightButton:checked { color: #0c1a07; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #9be46a, stop:1 #5fae35); }

QCheckBox { color: #d2d8de; spacing: 5px; }
QCheckBox::indicator { width: 10px; height: 10px; border: 1px solid #6b737d;
    background: #0b0d10; border-radius: 2px; }
QCheckBox::indicator:checked { background: #f0b53a; border-color: #f0b53a; }
QCheckBox:disabled { color: #5f656c; }

QComboBox { color: #e6eaee; background: #23272c; border: 1px solid #353b43; border-radius: 3px;
    padding-left: 4px; }
QComboBox QAbstractItemView { color: #e6eaee; background: #23272c;
    selection-background-color: #2f6e96; }
)");
}
