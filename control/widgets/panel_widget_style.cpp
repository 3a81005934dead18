#include "control/widgets/panel_widget_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

#include "control/panel_style.h"

namespace {

constexpr qreal kBoxRadius = 4;
constexpr qreal kDigitFieldRadius = 2;
constexpr qreal kIndicatorRadius = 2;
constexpr qreal kComboRadius = 3;
// A group's box starts this far down, so that its top border runs through the middle of the
// title, which stands this far in with this much room either side of its text.
constexpr int kGroupBoxTop = 6;
constexpr int kGroupTitleLeft = 7;
constexpr int kGroupTitlePadding = 5;
// The room between the digit field's text and its right border.
constexpr int kDigitFieldPaddingRight = 3;
// The check box's square, a 10 px field in a 1 px border, and the room before the caption.
constexpr int kIndicatorSize = 12;
constexpr int kCheckBoxSpacing = 6;
constexpr int kComboPaddingLeft = 4;
constexpr int kComboArrowWidth = 16;

bool isNamed(const QWidget* widget, QStringView name) {
    return widget != nullptr && widget->objectName() == name;
}

// The rounded boxes the controls stand in.
bool isBox(const QWidget* widget) {
    return isNamed(widget, u"inputPage") || isNamed(widget, u"scrollFrame") ||
           isNamed(widget, u"previewArea") || isNamed(widget, u"statusLine");
}

bool isItemView(const QWidget* widget) {
    return qobject_cast<const QAbstractItemView*>(widget) != nullptr;
}

// A filled rectangle inside rect whose 1 px border covers rect's outer pixels, the outer edge
// of its corners rounded by radius. With a clip, the border is drawn only inside it.
void drawRoundedBox(QPainter* painter, const QRect& rect, const QBrush& fill, QColor border,
                    qreal outerRadius, const QRegion& borderClip = {}) {
    // The pen runs along the middle of the border pixels, half a pixel inside.
    const QRectF outline = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = outerRadius - 0.5;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(outline, radius, radius);
    if (!borderClip.isEmpty()) {
        painter->setClipRegion(borderClip, Qt::IntersectClip);
    }
    painter->setPen(QPen(border, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(outline, radius, radius);
    painter->restore();
}

PanelButtonState buttonState(const QStyleOptionButton& option) {
    return {
        .enabled = (option.state & QStyle::State_Enabled) != 0,
        .hovered = (option.state & QStyle::State_MouseOver) != 0,
        .pressed = (option.state & QStyle::State_Sunken) != 0,
        .checked = (option.state & QStyle::State_On) != 0,
        .focused = (option.state & QStyle::State_HasFocus) != 0,
    };
}

// The face and the centred caption, inside the 1 px border. The caption does not move when
// the button is pressed: the face's colour shows that. The focus shows in the border's colour,
// and over the face as well when it came by the keyboard, as the application's style marks it.
void drawPushButton(const QStyle& style, const QStyleOptionButton& option, QPainter* painter,
                    const QWidget* widget) {
    const PanelButtonFace face = panelButtonFace(
        panelButtonKind(widget ? widget->objectName() : QString()), buttonState(option));
    const QRect inside = option.rect.adjusted(1, 1, -1, -1);
    QLinearGradient gradient(inside.topLeft(), inside.bottomLeft());
    gradient.setColorAt(0, face.top);
    gradient.setColorAt(1, face.bottom);
    drawRoundedBox(painter, option.rect, gradient, face.border, face.radius);

    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style.styleHint(QStyle::SH_UnderlineShortcut, &option, widget)) {
        flags |= Qt::TextHideMnemonic;
    }
    painter->save();
    painter->setPen(face.text);
    painter->drawText(inside, flags, option.text);
    painter->restore();

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = inside;
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

// The box below the title, and the title over its top border, which is left out behind it.
void drawGroupBox(const QStyle& style, const QStyleOptionGroupBox& option, QPainter* painter,
                  const QWidget* widget) {
    const QRect frame =
        style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, widget);
    const QRect title =
        style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, widget);
    const bool hasTitle = !option.text.isEmpty();
    drawRoundedBox(painter, frame, QColor(panel_colour::kBoxFill), panel_colour::kBoxBorder,
                   kBoxRadius, hasTitle ? QRegion(option.rect) - title : QRegion());
    if (hasTitle) {
        style.drawItemText(painter, title.adjusted(kGroupTitlePadding, 0, -kGroupTitlePadding, 0),
                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, option.palette,
                           option.state & QStyle::State_Enabled, option.text, QPalette::WindowText);
    }
}

// The drop-down button at the right stands out from the field as a small raised panel: lit at
// its top and left, shaded at its right and bottom.
void drawComboArrowPanel(QPainter* painter, const QRect& button, QColor field) {
    const int left = button.left() + 1;
    const int top = button.top() + 1;
    const int right = button.right();
    const int bottom = button.bottom();
    painter->save();
    painter->setPen(field.lighter(114));
    painter->drawLine(left, top, right - 2, top);
    painter->drawLine(left, top, left, bottom - 2);
    painter->setPen(field.darker(150));
    painter->drawLine(right - 1, top, right - 1, bottom - 1);
    painter->drawLine(left, bottom - 1, right - 1, bottom - 1);
    painter->setPen(field.darker(300));
    painter->drawLine(right, button.top(), right, bottom);
    painter->restore();
}

void drawComboBox(const QStyle& style, const QStyleOptionComboBox& option, QPainter* painter,
                  const QWidget* widget) {
    drawRoundedBox(painter, option.rect, option.palette.button(), panel_colour::kBoxBorder,
                   kComboRadius);
    const QRect arrow =
        style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, widget);
    drawComboArrowPanel(painter, arrow, option.palette.button().color());
    // A small triangle pointing down in it.
    const QPointF centre = QRectF(arrow).center();
    const QPointF corners[] = {centre + QPointF(-3.5, -2), centre + QPointF(3.5, -2),
                               centre + QPointF(0, 2)};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(panel_colour::kComboArrow));
    painter->drawPolygon(corners, 3);
    painter->restore();
}

void drawComboBoxLabel(const QStyle& style, const QStyleOptionComboBox& option, QPainter* painter,
                       const QWidget* widget) {
    const QRect field =
        style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, widget);
    painter->save();
    painter->setClipRect(field);
    style.drawItemText(painter, field, Qt::AlignLeft | Qt::AlignVCenter, option.palette,
                       option.state & QStyle::State_Enabled, option.currentText,
                       QPalette::ButtonText);
    painter->restore();
}

}  // namespace

// QProxyStyle takes the style it is given as its own and deletes it with itself.
PanelWidgetStyle::PanelWidgetStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void PanelWidgetStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // Hovered push buttons are drawn lighter, so the mouse entering and leaving repaints them.
    if (qobject_cast<QPushButton*>(widget)) {
        widget->setAttribute(Qt::WA_Hover);
    }
}

void PanelWidgetStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    switch (element) {
        case PE_IndicatorCheckBox: {
            // Amber when checked; the greyed state shows as not checked.
            const bool checked = option->state & State_On;
            const QColor fill = checked ? panel_colour::kAmber : panel_colour::kListBase;
            drawRoundedBox(painter, option->rect, fill,
                           checked ? panel_colour::kAmber : panel_colour::kIndicatorBorder,
                           kIndicatorRadius);
            return;
        }
        case PE_FrameFocusRect:
            // The digit lists show the focus by their selection only.
            if (isItemView(widget)) {
                return;
            }
            break;
        default:
            break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PanelWidgetStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    switch (element) {
        case CE_PushButton:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                drawPushButton(*this, *button, painter, widget);
                return;
            }
            break;
        case CE_ShapedFrame:
            if (isBox(widget)) {
                drawRoundedBox(painter, option->rect, QColor(panel_colour::kBoxFill),
                               panel_colour::kBoxBorder, kBoxRadius);
                return;
            }
            if (isNamed(widget, u"digitDisplay")) {
                drawRoundedBox(painter, option->rect, option->palette.window(),
                               panel_colour::kDigitFieldBorder, kDigitFieldRadius);
                return;
            }
            if (isItemView(widget)) {
                painter->save();
                painter->setPen(QColor(panel_colour::kBoxBorder));
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
                painter->restore();
                return;
            }
            break;
        case CE_ComboBoxLabel:
            if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                drawComboBoxLabel(*this, *combo, painter, widget);
                return;
            }
            break;
        default:
            break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void PanelWidgetStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    if (control == CC_GroupBox) {
        if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
            drawGroupBox(*this, *group, painter, widget);
            return;
        }
    }
    if (control == CC_ComboBox) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            drawComboBox(*this, *combo, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect PanelWidgetStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl subControl, const QWidget* widget) const {
    const QRect& rect = option->rect;
    if (control == CC_GroupBox) {
        const QRect frame = rect.adjusted(0, kGroupBoxTop, 0, 0);
        switch (subControl) {
            case SC_GroupBoxFrame:
                return frame;
            case SC_GroupBoxContents:
                return frame.adjusted(1, 1, -1, -1);
            case SC_GroupBoxLabel:
                if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
                    const int width = option->fontMetrics.horizontalAdvance(group->text);
                    return {rect.left() + kGroupTitleLeft, rect.top(),
                            width + 2 * kGroupTitlePadding, option->fontMetrics.height()};
                }
                break;
            default:
                break;
        }
    }
    if (control == CC_ComboBox) {
        const QRect inside = rect.adjusted(1, 1, -1, -1);
        switch (subControl) {
            case SC_ComboBoxFrame:
                return rect;
            case SC_ComboBoxArrow:
                return inside.adjusted(inside.width() - kComboArrowWidth, 0, 0, 0);
            case SC_ComboBoxEditField:
                return inside.adjusted(kComboPaddingLeft, 0, -kComboArrowWidth, 0);
            default:
                break;
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QRect PanelWidgetStyle::subElementRect(SubElement element, const QStyleOption* option,
                                       const QWidget* widget) const {
    if (element == SE_ShapedFrameContents && isNamed(widget, u"digitDisplay")) {
        return option->rect.adjusted(1, 1, -1 - kDigitFieldPaddingRight, -1);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

int PanelWidgetStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return kIndicatorSize;
        case PM_CheckBoxLabelSpacing:
            return kCheckBoxSpacing;
        case PM_DefaultFrameWidth:
            // The digit lists' 1 px border.
            if (isItemView(widget)) {
                return 1;
            }
            break;
        case PM_FocusFrameHMargin:
            // The digits fill their items, which are only a little wider than a digit.
            if (isItemView(widget)) {
                return 0;
            }
            break;
        default:
            break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}
