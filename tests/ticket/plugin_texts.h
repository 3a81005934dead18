#pragma once

#include <algorithm>

#include <QByteArray>
#include <QFile>
#include <QString>

// Plug-in texts for the tests: a short [info] that every test adds its lines to.
namespace plugin_texts {

// Eight lines; the first line after it is line 9.
inline const QByteArray kInfo =
    "[info]\n"
    "preview_width = 100\n"
    "preview_height = 60\n"
    "print_date = 1\n"
    "print_time = 0\n"
    "print_route = 0\n"
    "print_chimei = 1\n"
    "print_barcode = 0\n";
constexpr int kInfoLines = 8;

// The same with barcodes declared; the first line after it is line 14.
inline const QByteArray kBarcodeInfo =
    "[info]\n"
    "preview_width = 100\n"
    "preview_height = 60\n"
    "print_date = 1\n"
    "print_time = 0\n"
    "print_route = 1\n"
    "print_chimei = 1\n"
    "print_barcode = 1\n"
    "barcode_count = 1\n"
    "route_max = 99\n"
    "barcode_route_mode = 1\n"
    "stop_from = 1\n"
    "stop_to = 40\n";

inline QByteArray withInfo(const QByteArray& rest) { return kInfo + rest; }

inline QByteArray text(const QByteArray& box, const QByteArray& value,
                       const QByteArray& more = {}) {
    return "[text]\nbox = " + box + "\nvalue = " + value + "\n" + more;
}

// The heaviest plug-ins the limits allow: the largest preview, the most elements, each in the
// widest box (at the largest text size), their value a line repeated up to the file's size.
inline QByteArray largestInfo(bool barcodes = false) {
    return "[info]\npreview_width = 1000\npreview_height = 1000\nprint_date = 1\n"
           "print_time = 1\nprint_route = 1\nprint_chimei = 1\n" +
           QByteArray(barcodes ? "print_barcode = 1\nbarcode_count = 1\nroute_max = 1\n"
                                 "barcode_route_mode = 1\nstop_from = 1\nstop_to = 1\n"
                               : "print_barcode = 0\n");
}

// The box of a text that reaches past both sides of the largest preview.
inline const QByteArray kWidestBox = "-1000, 0, 2000, 1000";

// `elements` text elements of one value at one size.
inline QByteArray heaviestTextPlugin(const QByteArray& value, int size = 400, int elements = 256,
                                     const QByteArray& box = kWidestBox) {
    const QByteArray element = "[text]\nbox = " + box + "\nsize = " + QByteArray::number(size) +
                               "\nvalue = " + value + "\n";
    return largestInfo() + element.repeated(elements);
}

// `unit` repeated as often as the value of each of `elements` such elements can hold within
// the file's 256 KiB and a line's 4096 bytes.
inline QByteArray longestValue(const QByteArray& unit, int elements = 256) {
    const qsizetype element = heaviestTextPlugin({}, 400, 1).size() - largestInfo().size();
    const qsizetype room = (256 * 1024 - largestInfo().size()) / elements - element;
    const qsizetype line = 4096 - QByteArray("value = ").size();
    return unit.repeated(std::min(room, line) / unit.size());
}

// Barcodes of the most digits a line holds, in the widest box, as many as the file holds.
inline QByteArray heaviestBarcodePlugin() {
    const QByteArray element =
        "[barcode]\nbox = -1000, 0, 2000, 1000\ndata = " + QByteArray(4000, '8') + "\n";
    const QByteArray info = largestInfo(true);
    return info + element.repeated((256 * 1024 - info.size()) / element.size());
}

// The longest stop name a fare file holds: 65535 bytes, each a half-width katakana.
inline QString longestChimei() { return QString(0xFFFF, QChar(u'ｱ')); }

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

}  // namespace plugin_texts
