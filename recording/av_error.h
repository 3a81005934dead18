#pragma once

#include <QString>

// FFmpeg's text for an error code, for the end of a message of ours.
QString avErrorText(int code);
