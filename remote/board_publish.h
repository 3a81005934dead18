#pragma once

#include <QDBusConnection>

class BoardService;
class ProblemReport;

// Puts the board service on the bus under the simulator's name. Without a bus the simulator
// goes on as before and says nothing; when another simulator has the name already (there is
// one board), it goes on without the service and says so once on the panel. True when the
// service is on the bus.
bool publishBoardService(QDBusConnection bus, BoardService& service, ProblemReport& problems);
