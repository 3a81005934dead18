/*
 * Answers questions about a ticket plug-in, its description, comment, company names and drawn
 * ticket, each by loading and checking the file anew, so the calls need no order, but a file
 * changed between two of them can give answers that do not match.
 */
#include "ticket/seiriken_host.h"

#include "ticket/plugin_reader.h"
#include "ticket/ticket_drawing.h"

int32_t RZ4_GetPlgInfo(const QString& path, PlginInfo& info) {
    info = PlginInfo{};
    const ticket::PluginRead read = ticket::loadTicketPlugin(path);
    if (!read.valid()) return 0;
    info = read.plugin->info;
    return 2;
}

QString RZ4_SetPlgComment(const QString& path) {
    const ticket::PluginRead read = ticket::loadTicketPlugin(path);
    return read.valid() ? read.plugin->comment : QString();
}

QStringList RZ4_SetCorpAddList(const QString& path) {
    const ticket::PluginRead read = ticket::loadTicketPlugin(path);
    return read.valid() ? read.plugin->companies : QStringList();
}

QImage RZ4_DrawSeiriken(const QString& path, const TicketValues& values, QString* refusal) {
    // The preview may be switched on before a plug-in is chosen.
    if (path.isEmpty()) {
        if (refusal) *refusal = QStringLiteral("整理券プラグインが選ばれていません");
        return QImage();
    }
    const ticket::PluginRead read = ticket::loadTicketPlugin(path);
    if (!read.valid()) {
        if (refusal) *refusal = read.error();
        return QImage();
    }
    // refusal is written only on the failing paths above; here it keeps whatever the caller put in
    // it.
    return ticket::drawTicket(*read.plugin, values);
}
