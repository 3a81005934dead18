#pragma once

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QProcess>
#include <QStringList>

// One run of the built hakobe-tool, whose path the test's CMakeLists gives as HAKOBE_TOOL.
struct ToolRun {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;

    // The printed lines, without the empty one after the last line break.
    QByteArrayList lines() const {
        QByteArrayList all = output.split('\n');
        if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
        return all;
    }
};

// dataBytes, when given, caps the run's heap and other private memory (RLIMIT_DATA), so that
// a run that needs more fails as it would on a machine that has no more.
inline ToolRun runHakobeTool(const QStringList& args, int timeoutMs = 30000,
                             rlim_t dataBytes = RLIM_INFINITY) {
    QProcess tool;
    if (dataBytes != RLIM_INFINITY) {
        tool.setChildProcessModifier([dataBytes] {
            const rlimit limit{dataBytes, dataBytes};
            setrlimit(RLIMIT_DATA, &limit);
        });
    }
    tool.start(QStringLiteral(HAKOBE_TOOL), args);
    EXPECT_TRUE(tool.waitForFinished(timeoutMs));
    return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
}
