#pragma once

#include "platform/platform_ports.h"

class frmCtl;

// The problems met without a box, on the control panel's status line: the last one stays there
// until the next route setting clears it, so that an operator who finds nothing happening can
// read why.
class ProblemLine final : public ProblemReport {
  public:
    explicit ProblemLine(frmCtl& panel) : panel_(panel) {}

    void reportProblem(const QString& text) override;
    void clearProblems() override;

  private:
    frmCtl& panel_;
};
