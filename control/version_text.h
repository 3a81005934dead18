#pragma once

#include <QString>

// The text of the version box, lines ended by CR LF: model (the executable's base name),
// version, an empty line and the two credit lines, the second ending with the given year.
QString versionBoxText(const QString& baseName, const QString& version, int year);

// The program's version as major.minor.revision.
QString programVersion();
