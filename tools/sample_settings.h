#pragma once

#include <QJsonObject>
#include <QString>

// The sample settings (sample/settings.json) name their files and folders relative to the
// sample folder, so that one template serves a checkout and every install prefix.
// Each such value that is not empty and not absolute is put under `sampleFolder`.
QJsonObject placeUnderSampleFolder(QJsonObject settings, const QString& sampleFolder);

// The installed sample folder of a tool in `toolFolder` (<prefix>/bin beside
// <prefix>/share/hakobe/sample), or the empty text when there is none.
QString installedSampleFolderOfTool(const QString& toolFolder);
