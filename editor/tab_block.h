#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A rectangular block of cells as spreadsheets put it on the clipboard: one line per row,
// cells separated by tabs. A cell holding a tab, a quote or a line break comes in double
// quotes with its quotes doubled, as the spreadsheets write it.
namespace tab_block {

// The rows of the text, each the list of its cells; a line break at the very end ends the
// last row and makes none. Rows may differ in length.
std::vector<QStringList> parse(const QString& text);

// The text of the rows, quoting only the cells that need it, a line break after every row.
QString write(const std::vector<QStringList>& rows);

}  // namespace tab_block
