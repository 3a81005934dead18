// The .4SP file as bytes, read within the size limit.
#include <QFile>
#include <QFileInfo>

#include "platform/bounded_read.h"
#include "ticket/plugin_reader.h"

namespace ticket {
namespace {

PluginRead unreadable(const char* reason) {
    PluginRead read;
    read.problem = {0, QString::fromUtf8(reason)};
    read.unreadable = true;
    return read;
}

}  // namespace

QString PluginProblem::message() const {
    return line > 0 ? QStringLiteral("%1行目: %2").arg(line).arg(reason) : reason;
}

PluginRead loadTicketPlugin(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return unreadable("ファイルが見つかりません");
    // A pipe or device could block or never end.
    if (!info.isFile()) return unreadable("通常のファイルではありません");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return unreadable("ファイルを開けません");
    const QByteArray bytes = readAtMost(file, kMaxFileBytes);
    if (file.error() != QFileDevice::NoError) return unreadable("ファイルを読み込めません");
    if (bytes.size() > kMaxFileBytes) {
        PluginRead read;
        read.problem = {
            0, QStringLiteral("ファイルが大きすぎます（%1 バイトまで）").arg(kMaxFileBytes)};
        return read;
    }
    return readTicketPlugin(bytes);
}

}  // namespace ticket
