// The warnings under the path boxes. The checks are the options core's; the dialog shows what
// they find. A box is checked only while the dialog is shown, so that the settings read at
// start-up cost no picture read here.

#include <vector>

#include <QLabel>
#include <QLineEdit>

#include "options/path_warnings.h"
#include "options/widgets/frm_option.h"

namespace {

struct PathCheck {
    QLineEdit* box;
    QLabel* warning;
    QString (*check)(const QString& path);
};

std::vector<PathCheck> pathChecks(const frmOption& d) {
    std::vector<PathCheck> checks;
    for (std::size_t i = 0; i < d.Text2.size(); ++i) {
        checks.push_back({d.Text2[i], d.lblFolderWarning[i], folderWarning});
    }
    for (std::size_t i = 0; i < d.txtSelectPanel.size(); ++i) {
        checks.push_back({d.txtSelectPanel[i], d.lblPanelWarning[i], panelPictureWarning});
    }
    for (std::size_t i = 0; i < d.txtSelectSound.size(); ++i) {
        if (!d.txtSelectSound[i]) continue;  // there is no sound box 2
        checks.push_back({d.txtSelectSound[i], d.lblSoundWarning[i], soundFileWarning});
    }
    return checks;
}

void showWarning(const PathCheck& c) {
    const QString warning = c.check(c.box->text());
    c.warning->setText(warning);
    c.warning->setHidden(warning.isEmpty());
}

}  // namespace

void frmOption::connectWarnings() {
    for (const PathCheck& c : pathChecks(*this)) {
        connect(c.box, &QLineEdit::textChanged, this, [this, c] {
            if (isVisible()) showWarning(c);
        });
    }
}

void frmOption::showPathWarnings() {
    for (const PathCheck& c : pathChecks(*this)) {
        showWarning(c);
    }
}
