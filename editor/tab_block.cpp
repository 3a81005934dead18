/*
 * Converts clipboard text to rows of cells and back. parse walks the text once, building a cell,
 * then a row, then the list of rows, and steers by three flags that say where in a cell or row it
 * stands. write does the reverse and quotes just the cells whose characters would otherwise be
 * taken for separators.
 */
#include "editor/tab_block.h"

namespace tab_block {

std::vector<QStringList> parse(const QString& text) {
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;    // inside a quoted cell
    bool cellStart = true;  // nothing of the cell read yet
    // Tells a last row without a line break from the nothing after one: "a\tb" and "a\tb\n" both
    // give one row of two cells.
    bool anything = false;  // the current row has begun
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
            continue;
        }
        // A quote opens a quoted cell only as its first character; in 5"x it is an ordinary
        // character and stays.
        if (c == u'"' && cellStart) {
            quoted = true;
            cellStart = false;
            anything = true;
        } else if (c == u'\t') {
            row << cell;
            cell.clear();
            cellStart = true;
            anything = true;
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one break; taken as two it would add a row with one empty cell.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            row << cell;
            rows.push_back(row);
            row.clear();
            cell.clear();
            cellStart = true;
            anything = false;
        } else {
            cell += c;
            cellStart = false;
            anything = true;
        }
    }
    if (anything) {
        row << cell;
        rows.push_back(row);
    }
    return rows;
}

QString write(const std::vector<QStringList>& rows) {
    QString out;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0) out += u'\t';
            const QString& cell = row[i];
            const bool needsQuotes = cell.contains(u'\t') || cell.contains(u'"') ||
                                     cell.contains(u'\n') || cell.contains(u'\r');
            if (needsQuotes) {
                out += u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"';
            } else {
                out += cell;
            }
        }
        out += u'\n';
    }
    return out;
}

}  // namespace tab_block
