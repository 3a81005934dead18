#pragma once

#include <QString>

// The operating system's name as the resource library reports it.
QString GetOsInfo();
