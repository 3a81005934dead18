#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Files for the editor's tests: the samples copied into a scratch folder laid out as sample/
// is, so that saving never touches the real ones.
namespace editor_files {

inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// <scratch>/fare/*.hy3 and <scratch>/tape/*, copies of the samples.
inline QString copySamples(const QTemporaryDir& scratch) {
    const QString root = scratch.path();
    for (const QString& folder : {QStringLiteral("fare"), QStringLiteral("tape")}) {
        const QDir from(QStringLiteral(HAKOBE_SAMPLE_DIR "/") + folder);
        QDir().mkpath(root + u'/' + folder);
        for (const QString& name : from.entryList(QDir::Files)) {
            QFile::copy(from.filePath(name), root + u'/' + folder + u'/' + name);
        }
    }
    return root;
}

}  // namespace editor_files
