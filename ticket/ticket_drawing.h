#pragma once

#include <QImage>

#include "ticket/seiriken_host.h"
#include "ticket/ticket_plugin.h"

namespace ticket {

// The ticket of one stop at the plug-in's preview size: white, with the elements drawn in
// their order, each over the ones before. Text is set in IPAGothic or IPAMincho.
QImage drawTicket(const TicketPlugin& plugin, const TicketValues& values);

}  // namespace ticket
