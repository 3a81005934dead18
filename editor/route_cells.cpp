/*
 * Converts between the fields of a FareRecord and the text of table cells. cellText decodes the
 * name or prints a number; setCellText goes the other way, checking the text with nameRefusal or
 * readCellNumber before it writes.
 */
#include "editor/route_cells.h"

#include "platform/cp932.h"

namespace route_cells {

QString cellText(const FareRecord& record, int column) {
    if (column == kNameColumn) return cp932::decode(record.name);
    if (column == kSeiriColumn) return QString::number(record.SeiriNum);
    // Column 2 is Cols[0]. The column is not checked here, so the caller must pass one from 0 to
    // kColumnCount - 1.
    return QString::number(record.Cols[column - kFirstColColumn]);
}

std::optional<int16_t> readCellNumber(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty()) return int16_t{0};
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    // toInt reads a wider int, so 40000 parses and has to be refused here, before the cast could
    // change its value.
    if (!ok || value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(value);
}

std::optional<QString> nameRefusal(QStringView name) {
    if (const auto character = cp932::firstUnencodableCodePoint(name)) {
        return QStringLiteral(
                   "停留所名の文字%1はシフトJISにないため、運賃データに保存できません。\r\n"
                   "この文字を含まない名前にしてください。")
            .arg(cp932::describeCharacter(*character));
    }
    // Characters that cannot be encoded were refused above, so the lossy encoding replaces nothing
    // and its size is the true one.
    if (cp932::encodeLossy(name).size() > kMaxFareNameBytes) {
        return QStringLiteral("停留所名はシフトJISにして %1 バイトまでです。")
            .arg(kMaxFareNameBytes);
    }
    return std::nullopt;
}

std::optional<QString> setCellText(FareRecord& record, int column, QStringView text) {
    if (column == kNameColumn) {
        if (auto refusal = nameRefusal(text)) return refusal;
        record.name = *cp932::encode(text);
        return std::nullopt;
    }
    const auto number = readCellNumber(text);
    if (!number) {
        return QStringLiteral("%1には -32768～32767 の整数を入れてください（「%2」は入りません）。")
            .arg(columnName(column), text.toString());
    }
    (column == kSeiriColumn ? record.SeiriNum : record.Cols[column - kFirstColColumn]) = *number;
    return std::nullopt;
}

QString columnName(int column) {
    if (column == kNameColumn) return QStringLiteral("停留所名");
    if (column == kSeiriColumn) return QStringLiteral("整理券番号");
    return QStringLiteral("列 %1").arg(column - kFirstColColumn + 1);
}

}  // namespace route_cells
