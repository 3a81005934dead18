#pragma once

// hakobe-tool record's words, shown by the tool's help and by the recorder it starts.
inline constexpr const char* kRecordUsage =
    "record RUN_FILE --settings FILE --out OUT.mp4 [--zoom N] [--led] [--panel] [--fps N] "
    "[--format mp4|webm|apng|gif]";
