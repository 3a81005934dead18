#pragma once

#include <optional>

#include <QByteArrayView>
#include <QString>

#include "ticket/ticket_plugin.h"

namespace ticket {

constexpr qint64 kMaxFileBytes = 256 * 1024;
constexpr int kMaxElements = 256;
constexpr int kMaxCompanies = 64;
constexpr int kMaxCompanyCharacters = 64;
constexpr int kMaxCommentCharacters = 4096;

// A plug-in file as read: the plug-in, or why the file is not one.
struct PluginRead {
    std::optional<TicketPlugin> plugin;
    PluginProblem problem;    // when there is no plug-in
    bool unreadable = false;  // the file itself could not be read: missing, not a file, no access

    bool valid() const { return plugin.has_value(); }
    // The problem's message, empty for a plug-in.
    QString error() const { return valid() ? QString() : problem.message(); }
};

// The plug-in the text of a .4SP file describes. The whole text is checked before anything
// is kept, and the first problem, in the order of the lines, is the one reported.
PluginRead readTicketPlugin(QByteArrayView bytes);

// Reads at most kMaxFileBytes of the file at path, and one byte more to tell a file that is
// too large; a pipe or device is never opened.
PluginRead loadTicketPlugin(const QString& path);

}  // namespace ticket
