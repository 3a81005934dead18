#include "board/label_faces.h"

#include <algorithm>

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include "board/seiri_labels.h"

namespace {

// Each label face and the family it is drawn in.
QHash<QString, QString>& drawnFamilies() {
    static QHash<QString, QString> families;
    return families;
}

// The face itself when installed, else the first installed face it maps to. The database's
// list of families is read rather than asked about each name, which would have fontconfig
// work out the name's aliases every time.
QString installedFamilyFor(const QString& face, const QStringList& installedFamilies) {
    const auto installed = [&](const QString& family) {
        return installedFamilies.contains(family, Qt::CaseInsensitive);
    };
    if (installed(face)) return face;
    const QStringList substitutes = QFont::substitutes(face);
    const auto first = std::find_if(substitutes.cbegin(), substitutes.cend(), installed);
    return first != substitutes.cend() ? *first : face;
}

}  // namespace

void installLabelFaceSubstitutes() {
    const QStringList gothic = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")};
    const QStringList installedFamilies = QFontDatabase::families();
    for (const QString& face : {kSeiriNumFace, kSeiriWordFace}) {
        QFont::insertSubstitutions(face, gothic);
        drawnFamilies().insert(face, installedFamilyFor(face, installedFamilies));
    }
}

QString drawnLabelFamily(const QString& face) { return drawnFamilies().value(face, face); }
