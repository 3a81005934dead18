#pragma once

#include <variant>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>

#include "ticket/plgin_info.h"
#include "ticket/text_template.h"

// A ticket plug-in as read from its .4SP file: what it declares about itself and the
// elements its ticket is drawn from, in drawing order. docs/ticket-plugin-format.md describes
// the file.
namespace ticket {

enum class Face { Gothic, Mincho };
enum class Align { Left, Center, Right };

// Text set in a box: narrowed to the box's width when it is wider, centred in its height.
struct TextElement {
    QRect box;
    TextTemplate value;
    int size = 12;  // pixels
    Face face = Face::Gothic;
    bool bold = false;
    Align align = Align::Left;
    QRgb color = 0xFF000000;
};

struct LineElement {
    QPoint from;
    QPoint to;
    int width = 1;
    bool dashed = false;
    QRgb color = 0xFF000000;
};

// An outline drawn inside the box, or the box filled.
struct RectElement {
    QRect box;
    bool fill = false;
    int width = 1;
    int radius = 0;
    QRgb color = 0xFF000000;
};

// An NW-7 (Codabar) barcode filling the box; data holds only numeric placeholders and
// characters NW-7 can encode.
struct BarcodeElement {
    QRect box;
    TextTemplate data;
};

using Element = std::variant<TextElement, LineElement, RectElement, BarcodeElement>;

struct TicketPlugin {
    PlginInfo info;  // CorpCount is the number of companies
    QString comment;
    QStringList companies;
    std::vector<Element> elements;
};

// Why a file is not a plug-in: the line (1 on, 0 for the file as a whole) and the reason.
struct PluginProblem {
    int line = 0;
    QString reason;

    // "3行目: <reason>", or the reason alone for the whole file.
    QString message() const;
};

}  // namespace ticket
