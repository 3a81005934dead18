/*
 * Builds the array with a file failure, if there is one, ahead of the skipped lines; a file read
 * without trouble gives an empty array.
 */
#include "tools/reading_file_json.h"

Json skippedReadingLinesJson(const ReadingFile& file) {
    Json::Array lines;
    if (!file.failure.isEmpty()) {
        lines.push_back(Json::object({{"line", 0}, {"reason", file.failure}}));
    }
    for (const SkippedReadingLine& skipped : file.skipped) {
        lines.push_back(Json::object({{"line", skipped.line}, {"reason", skipped.reason}}));
    }
    return Json(std::move(lines));
}
