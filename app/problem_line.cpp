/*
 * Puts problems on the panel's status line, each replacing the text before.
 */
#include "app/problem_line.h"

#include "control/widgets/frmctl.h"

void ProblemLine::reportProblem(const QString& text) { panel_.setStatusText(text); }

void ProblemLine::clearProblems() { panel_.setStatusText(QString()); }
