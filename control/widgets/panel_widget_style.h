#pragma once

#include <QProxyStyle>

// Draws the control panel's controls in its dark look (control/panel_style.h): the rounded
// boxes of the pages and groups, the push buttons' faces, the amber digit fields, the digit
// lists' frames, the late-night square and the company list's field. Everything else, and all
// geometry it does not change, comes from a style of the application's own kind, which it
// owns. It is set on the panel's controls only, so that boxes and dialogs opened over the panel
// keep the desktop's look.
class PanelWidgetStyle : public QProxyStyle {
    Q_OBJECT
  public:
    PanelWidgetStyle();

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};
