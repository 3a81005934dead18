#include "platform/problem_text.h"

#include <algorithm>

QString problemText(const QString& failure, const QString& path, const QString& reason) {
    if (path.isEmpty()) return failure + u'：' + reason;
    // A path from a settings file written on Windows may separate its folders by backslashes.
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return failure + u'：' + path.mid(slash + 1) + u' ' + reason;
}
