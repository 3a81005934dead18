#pragma once

#include <vector>

#include <QString>

#include "ticket/seiriken_host.h"
#include "ticket/ticket_plugin.h"

namespace ticket {

// The text each element lays out at one stop, in the plug-in's order, empty for an element
// that is not text. A text is cut where more of it could not be seen, and the ticket's texts
// together are held to what its preview can show (ticket_texts.cpp says how), so that no
// plug-in and no stop name makes the preview, drawn at every stop, slow.
std::vector<QString> ticketTexts(const TicketPlugin& plugin, const TicketValues& values);

}  // namespace ticket
