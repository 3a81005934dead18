/*
 * Holds what the fuzz targets share: the failure that aborts, one offscreen application, a scratch
 * folder made on first use, and the table of targets. Input for path-based readers goes through
 * writeScratchFile, which replaces an earlier file of the same name.
 */
#include "fuzz/fuzz_support.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

void fuzzFail(const char* file, int line, const char* condition) {
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

void ensureFuzzApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    // Qt picks its platform plug-in while the application is constructed, so this has to be set
    // before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication refers to argc and argv for as long as it lives, so they are static as it
    // is.
    static int argc = 1;
    static char name[] = "hakobe-fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

const QString& fuzzScratchFolder() {
    // Destroying the static object at a normal exit removes the folder; an abort from fuzzFail
    // leaves it behind.
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        return std::make_unique<QTemporaryDir>(base + QStringLiteral("/hakobe-fuzz-XXXXXX"));
    }();
    static const QString path = dir->path() + u'/';
    return path;
}

QString writeScratchFile(const QString& name, QByteArrayView bytes) {
    const QString path = fuzzScratchFolder() + name;
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
    return path;
}

std::span<const FuzzTarget> fuzzTargets() {
    static constexpr std::array targets{
        FuzzTarget{"fare", fuzzFareFile},       FuzzTarget{"settings", fuzzSettings},
        FuzzTarget{"tape", fuzzTapeFile},       FuzzTarget{"picture", fuzzPanelPicture},
        FuzzTarget{"ticket", fuzzTicketPlugin}, FuzzTarget{"cp932", fuzzCp932},
        FuzzTarget{"sjis", fuzzSjisStrings},    FuzzTarget{"csv", fuzzFareCsv},
        FuzzTarget{"check", fuzzFareCheck},
    };
    return targets;
}
