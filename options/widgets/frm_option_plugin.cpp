// The ticket plug-in on page 5: choosing, loading and clearing it, and the fixed date.

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "control/widgets/frmctl.h"
#include "control/widgets/seiriken_picture.h"
#include "options/widgets/frm_option.h"
#include "platform/platform_ports.h"
#include "reslib/widgets/dlg111.h"
#include "reslib/widgets/rz3_dialogs.h"
#include "ticket/seiriken_host.h"

namespace {

const QString kPluginFilter = QStringLiteral(u"整理券プラグイン(*.4SP)\0*.4SP\0\0");

}  // namespace

int32_t frmOption::SetPlgin(QString& path) {
    if (path.isEmpty()) {
        return 0;
    }
    PlginInfo info;
    if (RZ4_GetPlgInfo(path, info) == 0) {
        return 0;
    }
    txtPlginComment->setPlainText(RZ4_SetPlgComment(path));
    List1->clear();
    List1->addItems(plginPropertyLines(info));
    if (panel_) {
        panel_->picSeirikenPrev->resize(info.PrevWidth, info.PrevHeight);
        if (info.CorpCount > 0) {
            // Adding names chooses none: the ticket shows no company until one is picked.
            const int chosen = panel_->Combo1->currentIndex();
            panel_->Combo1->addItems(RZ4_SetCorpAddList(path));
            panel_->Combo1->setCurrentIndex(chosen);
        }
    }
    return 2;
}

void frmOption::Command1_Click() {
    QString path = Rz3FileDlg(this, 0, kPluginFilter, txtSeiriPlgDir->text(),
                              QStringLiteral("プラグインの選択"));
    if (path.isEmpty() || !acceptStorable(path, QStringLiteral("整理券プラグイン"))) {
        return;
    }
    if (panel_) {
        panel_->Combo1->clear();
    }
    if (SetPlgin(path) != 0) {
        txtSeiriPlgDir->setText(path);
        return;
    }
    services_.messages.show(QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"),
                            QStringLiteral("プラグインロードエラー"), MessageIcon::Error,
                            MessageButtons::Ok);
}

// The other plug-in controls keep what they show: the panel's company list and preview size.
void frmOption::Command11_Click() {
    txtSeiriPlgDir->clear();
    List1->clear();
    txtPlginComment->clear();
}

// Choosing a date does not select the fixed-date mode.
void frmOption::Command7_Click() {
    SystemTime date;
    if (Call_dlg111(this, date) == 0) {
        return;
    }
    Label10->setText(QStringLiteral("%1/%2/%3")
                         .arg(date.wYear)
                         .arg(date.wMonth, 2, 10, QChar(u'0'))
                         .arg(date.wDay, 2, 10, QChar(u'0')));
}
