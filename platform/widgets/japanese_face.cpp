#include "platform/widgets/japanese_face.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStringList>

void preferJapaneseFace() {
    QFont font = QApplication::font();
    // The face the desktop's font resolves to: the name it gives may be a generic family
    // ("Sans Serif") that the font database does not know, which would leave IPA Gothic
    // drawing every text.
    const QString desktopFace = QFontInfo(font).family();
    const QString japaneseFace = QStringLiteral("IPAGothic");
    if (desktopFace == japaneseFace) return;
    font.setFamilies({desktopFace, japaneseFace});
    QApplication::setFont(font);
}
