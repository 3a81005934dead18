/*
 * Puts the service on D-Bus in two steps, object first and name second, and takes the object back
 * when the name is refused. Only the refused name is reported as a problem; the other failures
 * just return false.
 */
#include "remote/board_publish.h"

#include "platform/platform_ports.h"
#include "remote/board_service.h"
#include "remote/remote_names.h"

bool publishBoardService(QDBusConnection bus, BoardService& service, ProblemReport& problems) {
    if (!bus.isConnected()) return false;
    const QString path = QLatin1String(remote_names::kBoardPath);
    if (!bus.registerObject(path, &service,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties)) {
        return false;
    }
    // The object is there before the name, so that a caller who sees the name finds it.
    if (!bus.registerService(QLatin1String(remote_names::kService))) {
        bus.unregisterObject(path);
        problems.reportProblem(
            QStringLiteral("外部からの操作は使えません：別のハコベが %1 を使用中です")
                .arg(QLatin1String(remote_names::kService)));
        return false;
    }
    // Until this call the service holds an unconnected connection, and its refresh sends nothing.
    service.setConnection(bus);
    return true;
}
