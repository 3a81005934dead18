/*
 * Finds the sample data relative to the executable and writes its two folders into the options
 * dialog's text fields.
 */
#include "app/first_run.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "options/widgets/frm_option.h"

QString installedSampleFolder(const QString& executableFolder) {
    // For /usr/bin this is /usr/bin/../share/hakobe/sample, which cleanPath below turns into
    // /usr/share/hakobe/sample.
    const QDir samples(executableFolder + QStringLiteral("/../share/hakobe/sample"));
    if (!QFileInfo(samples.filePath(QStringLiteral("fare"))).isDir()) {
        return QString();
    }
    return QDir::cleanPath(samples.absolutePath());
}

void useSampleFolders(frmOption& options, const QString& sampleFolder) {
    options.Text2[0]->setText(sampleFolder + QStringLiteral("/fare"));
    options.Text2[1]->setText(sampleFolder + QStringLiteral("/tape"));
}
