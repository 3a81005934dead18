#pragma once

#include <QString>

#include "control/fare_load_result.h"

// The message route setting shows for a fare data file that did not load. Each names the file
// it read, so that the operator can tell a wrong folder or a wrong file from a wrong section.
QString fareLoadMessage(const FareLoadResult& result, const QString& path);
