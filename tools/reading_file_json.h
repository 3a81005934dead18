#pragma once

#include "sound/reading_table.h"
#include "tools/json.h"

// The lines of a yomi.csv that were not taken, [{"line", "reason"}], with a failure to read the
// file as a line 0.
Json skippedReadingLinesJson(const ReadingFile& file);
