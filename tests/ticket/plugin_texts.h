#pragma once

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

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

}  // namespace plugin_texts
