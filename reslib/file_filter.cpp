#include "reslib/file_filter.h"

namespace {

// Qt's dialog reads the patterns from the last parentheses of a name filter, separated by
// spaces; the filter we are handed separates them with semicolons.
QString qtPatterns(QStringView pattern) {
    QStringList parts;
    for (QStringView part : pattern.split(u';', Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (!part.isEmpty()) {
            parts.append(part.toString());
        }
    }
    return parts.join(u' ');
}

QString nameFilter(QStringView description, QStringView pattern) {
    const QString patterns = qtPatterns(pattern);
    const QString shownPattern = u'(' + pattern.toString() + u')';
    if (description.endsWith(shownPattern)) {
        // Already readable; only the pattern list itself may need Qt's separator.
        return description.chopped(shownPattern.size()).toString() + u'(' + patterns + u')';
    }
    return description.toString() + QStringLiteral(" (") + patterns + u')';
}

}  // namespace

QStringList fileDialogNameFilters(QStringView filter) {
    // The text's end closes the last item and the list as the missing NULs would have.
    QList<QStringView> items;
    for (QStringView item : filter.split(u'\0')) {
        if (item.isEmpty()) {
            break;
        }
        items.append(item);
    }

    QStringList filters;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        if (!qtPatterns(items[i + 1]).isEmpty()) {
            filters.append(nameFilter(items[i], items[i + 1]));
        }
    }
    if (filters.isEmpty()) {
        filters.append(QStringLiteral("すべてのファイル (*)"));
    }
    return filters;
}
