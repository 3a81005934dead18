#include "control/widgets/panel_look.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QWidget>

#include "control/panel_style.h"

namespace {

void dress(QWidget* widget) {
    if (const std::optional<QPalette> palette = panelNamedPalette(widget->objectName())) {
        widget->setPalette(*palette);
    }
    if (const std::optional<QFont> font = panelNamedFont(widget->objectName())) {
        widget->setFont(*font);
    }
    if (qobject_cast<QGroupBox*>(widget)) {
        widget->setPalette(groupBoxPalette());
    } else if (qobject_cast<QListWidget*>(widget)) {
        widget->setPalette(digitListPalette());
        widget->setFont(digitListFont());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setPalette(comboBoxPalette());
        combo->view()->setPalette(comboListPalette());
    }
}

}  // namespace

void applyPanelLook(QWidget* surface, QStyle& style) {
    surface->setPalette(panelSurfacePalette());
    surface->setStyle(&style);
    for (QWidget* widget : surface->findChildren<QWidget*>()) {
        // A style is not handed down to children, so each control takes it; the parts of a
        // control that open as windows of their own are left alone.
        if (widget->window() == surface->window()) {
            applyPanelLookToControl(widget, style);
        }
    }
}

void applyPanelLookToControl(QWidget* control, QStyle& style) {
    control->setStyle(&style);
    dress(control);
}
