#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// What the fuzz targets share with the test that replays their kept inputs: the check that
// stops on a broken promise, a scratch folder for the readers that take a path, and the
// application object the readers need.

// A reader broke one of its promises: names it and ends the process, which is what both
// libFuzzer and the replaying test report as a finding.
[[noreturn]] void fuzzFail(const char* file, int line, const char* condition);

#define FUZZ_CHECK(condition)                                       \
    do {                                                            \
        if (!(condition)) fuzzFail(__FILE__, __LINE__, #condition); \
    } while (false)

// Creates the QGuiApplication once (offscreen), so that picture plug-ins and fonts load.
void ensureFuzzApplication();

// A folder of this process for files the path-based readers read; in memory when /dev/shm
// is there. Ends with '/'.
const QString& fuzzScratchFolder();

// Writes bytes to name inside the scratch folder and gives the whole path.
QString writeScratchFile(const QString& name, QByteArrayView bytes);

// A fuzz target: one input, every promise checked.
using FuzzBody = void (*)(QByteArrayView data);

struct FuzzTarget {
    const char* name;  // the folder name of its seeds and kept inputs
    FuzzBody body;
};

// Every target, in the order the fuzz script runs them.
std::span<const FuzzTarget> fuzzTargets();

void fuzzFareFile(QByteArrayView data);
void fuzzSettings(QByteArrayView data);
void fuzzTapeFile(QByteArrayView data);
void fuzzPanelPicture(QByteArrayView data);
void fuzzTicketPlugin(QByteArrayView data);
void fuzzCp932(QByteArrayView data);
void fuzzSjisStrings(QByteArrayView data);
void fuzzFareCsv(QByteArrayView data);
void fuzzFareCheck(QByteArrayView data);

// The seeds of a target that are made rather than kept: a settings file of the defaults as
// the program writes it, small pictures of every kind the panel reads.
QList<QByteArray> generatedSeeds(const QString& target);

// The sample folders whose files seed a target, relative to the source folder, with the
// file-name pattern, and what makes a seed of a file when it is not the file itself.
struct SampleSeeds {
    const char* folder;
    const char* pattern;
    QByteArray (*seedOf)(QByteArrayView file) = nullptr;

    QByteArray seed(const QByteArray& file) const { return seedOf ? seedOf(file) : file; }
};
QList<SampleSeeds> sampleSeeds(const QString& target);
