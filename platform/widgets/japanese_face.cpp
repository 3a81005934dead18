#include "platform/widgets/japanese_face.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

void preferJapaneseFace() {
    QFont font = QApplication::font();
    QStringList families = font.families();
    if (families.isEmpty()) families.append(font.family());
    families.append(QStringLiteral("IPAGothic"));
    font.setFamilies(families);
    QApplication::setFont(font);
}
