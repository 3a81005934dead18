/*
 * Builds the version box text and the version number from their arguments and the version macros,
 * keeping no state.
 */
#include "control/version_text.h"

#include <QStringList>

QString versionBoxText(const QString& baseName, const QString& version, int year) {
    const QStringList lines = {
        QStringLiteral("型番：") + baseName,
        QStringLiteral("バージョン：") + version,
        QString(),
        QStringLiteral("路線バス運賃表示器シミュレータ ハコベ"),
        QStringLiteral("Copyright (C) ハコベ開発チーム ") + QString::number(year),
    };
    // CR LF goes between the lines only, so none follows the last.
    return lines.join(QStringLiteral("\r\n"));
}

QString programVersion() {
    return QStringLiteral("%1.%2.%3")
        .arg(HAKOBE_VERSION_MAJOR)
        .arg(HAKOBE_VERSION_MINOR)
        .arg(HAKOBE_VERSION_REVISION);
}
