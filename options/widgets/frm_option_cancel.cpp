// キャンセル: the dialog's controls are the live store of the options, so cancelling puts back
// what they held when the dialog was shown rather than dropping a copy. Beside the options
// themselves, the pickers change the custom colours, and choosing a plug-in refills the
// plug-in's lists here and the company list and preview size on the panel.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "control/widgets/frmctl.h"
#include "control/widgets/seiriken_picture.h"
#include "options/widgets/frm_option.h"

namespace {

QStringList listTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

QStringList listTexts(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    return texts;
}

}  // namespace

void frmOption::rememberShownState() {
    ShownState& state = shown_.emplace();
    state.options = GetOptionInfo();
    state.custColors = services_.custColors;
    state.plginProperties = listTexts(List1);
    state.plginComment = txtPlginComment->toPlainText();
    if (panel_) {
        state.companies = listTexts(panel_->Combo1);
        state.company = panel_->Combo1->currentIndex();
        state.previewSize = panel_->picSeirikenPrev->size();
    }
    std::vector<QWidget*> dependents{Frame3, Check3[4], Frame10, Frame7};
    dependents.insert(dependents.end(), Combo4.begin(), Combo4.end());
    dependents.insert(dependents.end(), Frame6.begin(), Frame6.end());
    for (QWidget* widget : dependents) {
        state.dependents.push_back({widget, widget->isEnabled(), widget->isHidden()});
    }
}

void frmOption::putBackShownState() {
    const ShownState& state = *shown_;
    putOptionInfo(state.options);
    for (const ShownState::Dependent& dependent : state.dependents) {
        dependent.widget->setEnabled(dependent.enabled);
        dependent.widget->setHidden(dependent.hidden);
    }
    services_.custColors = state.custColors;
    List1->clear();
    List1->addItems(state.plginProperties);
    txtPlginComment->setPlainText(state.plginComment);
    if (panel_) {
        panel_->Combo1->clear();
        panel_->Combo1->addItems(state.companies);
        panel_->Combo1->setCurrentIndex(state.company);
        panel_->picSeirikenPrev->resize(state.previewSize);
    }
}

void frmOption::cmdCancel_Click() { reject(); }

void frmOption::reject() {
    // What was remembered belongs to the opening that is ending; after OK it is stale.
    if (shown_ && isVisible()) {
        putBackShownState();
    }
    shown_.reset();
    QDialog::reject();
}
