#pragma once

#include <cstdint>

#include <QImage>
#include <QString>
#include <QStringList>

#include "ticket/plgin_info.h"

// The host of the ticket plug-ins. A plug-in (.4SP) is a text file that declares what it can
// print and how its ticket is drawn; the host reads it afresh at every call and keeps nothing,
// and nothing in a plug-in is ever run as code.

// Zeroes info and fills it from the plug-in: non-zero when the file is a valid plug-in, 0
// otherwise (info then stays zeroed).
int32_t RZ4_GetPlgInfo(const QString& path, PlginInfo& info);
// The plug-in's comment; empty for a file that is not a valid plug-in.
QString RZ4_SetPlgComment(const QString& path);
// The plug-in's company names, in order; empty for a file that is not a valid plug-in.
QStringList RZ4_SetCorpAddList(const QString& path);

// What a ticket shows at a stop.
struct TicketValues {
    QString chimei;
    QString date;  // mm-dd-yyyy, or the fixed date as the options hold it
    QString time;  // hh:mm:ss
    int32_t route = 0;
    int16_t seiriNum = 0;
    int16_t position = 0;  // the row shown, 1 on
    int16_t corp = -1;     // the chosen company, -1 none
};

// The ticket drawn at the plug-in's preview size; a null image for a file that is not a valid
// plug-in, refusal then (when given) saying why, with the line where the file has one.
QImage RZ4_DrawSeiriken(const QString& path, const TicketValues& values,
                        QString* refusal = nullptr);
