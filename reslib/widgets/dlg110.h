#pragma once

#include <cstdint>

#include <QStringView>

class QWidget;

// The resource library's modal message box: shows the text (lines ended by CR LF) over the
// owner window and returns when the operator closes it. The style 1 is the information box
// with an OK button, the only one the system asks for. The text crosses as a Shift-JIS string,
// so a character without a code page 932 form shows as '?'.
void Call_dlg110(QWidget* owner, int32_t style, QStringView text);
