// fuzz_seeds <target> <source folder> <corpus folder>: puts a target's seeds into its corpus.
#include <cstdio>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "fuzz/fuzz_support.h"

namespace {

// The file is named by the SHA-1 of its bytes, so equal seeds share one file and a second run
// writes the same names again instead of adding copies. A failed write ends the program with
// status 1.
void put(const QDir& corpus, const QByteArray& bytes) {
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    QFile file(corpus.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fuzz_seeds <target> <source folder> <corpus folder>\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    const QDir source(QString::fromLocal8Bit(argv[2]));
    QDir corpus(QString::fromLocal8Bit(argv[3]));
    // Creates the corpus folder with any missing parents, because QFile does not create folders.
    corpus.mkpath(QStringLiteral("."));
    for (const QByteArray& seed : generatedSeeds(target)) put(corpus, seed);
    for (const SampleSeeds& samples : sampleSeeds(target)) {
        const QDir folder(source.filePath(QString::fromLatin1(samples.folder)));
        for (const QString& name :
             folder.entryList({QString::fromLatin1(samples.pattern)}, QDir::Files)) {
            QFile file(folder.filePath(name));
            // A sample is converted to the target's own input before it is stored: for csv, a fare
            // data file becomes CSV text. A sample that cannot be opened is passed over.
            if (file.open(QIODevice::ReadOnly)) put(corpus, samples.seed(file.readAll()));
        }
    }
    return 0;
}
