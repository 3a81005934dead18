#include "fuzz/fuzz_support.h"
#include "ticket/plugin_reader.h"

// The input is a .4SP file. The reader gives a plug-in within the limits or one problem with a
// message, and the same answer each time.
void fuzzTicketPlugin(QByteArrayView data) {
    const ticket::PluginRead read = ticket::readTicketPlugin(data);
    FUZZ_CHECK(!read.unreadable);
    if (read.valid()) {
        FUZZ_CHECK(read.error().isEmpty());
        FUZZ_CHECK(read.plugin->elements.size() <= static_cast<size_t>(ticket::kMaxElements));
        FUZZ_CHECK(read.plugin->companies.size() <= ticket::kMaxCompanies);
        FUZZ_CHECK(read.plugin->comment.toUcs4().size() <= ticket::kMaxCommentCharacters);
    } else {
        FUZZ_CHECK(!read.error().isEmpty());
        FUZZ_CHECK(read.problem.line >= 0);
    }

    const ticket::PluginRead again = ticket::readTicketPlugin(data);
    FUZZ_CHECK(again.valid() == read.valid());
    FUZZ_CHECK(again.error() == read.error());
    if (read.valid()) {
        FUZZ_CHECK(again.plugin->companies == read.plugin->companies);
        FUZZ_CHECK(again.plugin->elements.size() == read.plugin->elements.size());
    }
}
