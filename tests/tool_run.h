#pragma once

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

inline ToolRun runHakobeTool(const QStringList& args, int timeoutMs = 30000) {
    QProcess tool;
    tool.start(QStringLiteral(HAKOBE_TOOL), args);
    EXPECT_TRUE(tool.waitForFinished(timeoutMs));
    return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
}
