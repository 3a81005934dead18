#pragma once

#include <QString>
#include <QStringList>

#include "platform/platform_ports.h"

// Writes down every problem reported and every clear, and keeps what a status line would show.
class RecordingProblemReport final : public ProblemReport {
  public:
    void reportProblem(const QString& text) override {
        reported << text;
        shown = text;
        if (journal) *journal << QStringLiteral("reportProblem ") + text;
    }
    void clearProblems() override {
        ++clears;
        shown.clear();
        if (journal) *journal << QStringLiteral("clearProblems");
    }

    QStringList reported;
    int clears = 0;
    // The last problem since the last clear; empty when there is none.
    QString shown;
    // When set, every call is written here too, to see its order among other fakes' calls.
    QStringList* journal = nullptr;
};
