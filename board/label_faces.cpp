#include "board/label_faces.h"

#include <QFont>
#include <QStringList>

#include "board/seiri_labels.h"

void installLabelFaceSubstitutes() {
    const QStringList gothic = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")};
    QFont::insertSubstitutions(kSeiriNumFace, gothic);
    QFont::insertSubstitutions(kSeiriWordFace, gothic);
}
