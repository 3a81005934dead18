#include "platform/bounded_read.h"

#include <algorithm>

namespace {

// What is read at a time past the size the file had when it was opened.
constexpr qint64 kGrowthChunk = 64 * 1024;

}  // namespace

QByteArray readAtMost(QFile& file, qint64 limit) {
    const qint64 expected = std::clamp<qint64>(file.size() - file.pos(), 0, limit);
    QByteArray bytes = file.read(expected + 1);
    while (bytes.size() <= limit && file.error() == QFileDevice::NoError) {
        const QByteArray more = file.read(std::min<qint64>(kGrowthChunk, limit + 1 - bytes.size()));
        if (more.isEmpty()) {
            break;
        }
        bytes += more;
    }
    return bytes;
}
