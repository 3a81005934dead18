#pragma once

#include <QString>

class frmOption;

// The sample routes of an installed program: <prefix>/share/hakobe/sample beside the
// executable's <prefix>/bin, or the empty text when the program runs from elsewhere.
QString installedSampleFolder(const QString& executableFolder);

// A first run of an installed program starts on its sample routes: the data folders point at
// them until the operator chooses others.
void useSampleFolders(frmOption& options, const QString& sampleFolder);
