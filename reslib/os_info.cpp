/*
 * Passes on Qt's readable product name for the running system.
 */
#include "reslib/os_info.h"

#include <QSysInfo>

QString GetOsInfo() { return QSysInfo::prettyProductName(); }
