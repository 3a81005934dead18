/*
 * Turns a plug-in's numbers into the Japanese lines shown to the operator, adding four lines when
 * barcodes are supported.
 */
#include "ticket/plgin_info.h"

namespace {

// U+FF5E, the tilde that code page 932 gives for 0x8160.
const QString kTilde = QString(QChar(0xFF5E));

// Values such as 2 or -1 count as not supported, just like 0.
QString flag(int32_t value) {
    return value == 1 ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可");
}

}  // namespace

QStringList plginPropertyLines(const PlginInfo& info) {
    QStringList lines{
        QStringLiteral("日付の印字 ") + flag(info.CanPrintDate),
        QStringLiteral("時刻の印字 ") + flag(info.CanPrintTime),
        QStringLiteral("系統番号の印字 ") + flag(info.CanPrintRoute),
        QStringLiteral("停名の印字 ") + flag(info.CanPrintChimei),
        QStringLiteral("バーコード印字 ") + flag(info.CanPrintBarcode),
    };
    // Same test as flag(), so the details appear exactly when the line above says barcodes are
    // possible.
    if (info.CanPrintBarcode == 1) {
        lines << QStringLiteral("バーコード本数 ---> ") + QString::number(info.BarcodeCount);
        lines << QStringLiteral("バーコード系統方式 ") +
                     (info.BarcodeRouteMode == 1 ? QStringLiteral("---> 連番式")
                                                 : QStringLiteral("---> 系統番号＋往復フラグ"));
        // A RouteMax of 500 reads "1 ～ 500".
        lines << QStringLiteral("設定可能な系統範囲 ---> 1 ") + kTilde + u' ' +
                     QString::number(info.RouteMax);
        lines << QStringLiteral("停留所認識範囲 ---> ") + QString::number(info.StopRangeFrom) +
                     u' ' + kTilde + u' ' + QString::number(info.StopRangeTo);
    }
    // CorpCount is a count, so flag() would be wrong here: three companies would read as not
    // possible.
    lines << QStringLiteral("社名切り替え:") +
                 (info.CorpCount > 0 ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可"));
    return lines;
}
