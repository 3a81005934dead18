#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>

// Builds fare data files byte by byte for the tests.
namespace fare_bytes {

inline void appendInt16(QByteArray& out, int value) {
    const auto v = static_cast<uint16_t>(value);
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

// Column k of stop e in the generated routes: distinct for every stop and column, and
// negative for some, so that a record read at a wrong offset shows.
inline int16_t generatedCol(int e, int k) {
    return static_cast<int16_t>((e * 1000 + k) * (k % 7 == 0 ? -1 : 1));
}

inline QByteArray record(const QByteArray& name, int seiriNum,
                         const std::function<int16_t(int k)>& col) {
    QByteArray out;
    appendInt16(out, static_cast<int>(name.size()));
    out.append(name);
    appendInt16(out, seiriNum);
    for (int k = 1; k <= 150; ++k) appendInt16(out, col(k));
    return out;
}

// Stop e is named "S<e>" (prefix marks one route from another), issues ticket e and has
// generatedCol(e, k) in column k.
inline QByteArray generatedRecord(int e, const QByteArray& prefix = "S") {
    return record(prefix + QByteArray::number(e), e, [e](int k) { return generatedCol(e, k); });
}

// A file whose count is `count` followed by `records` generated records.
inline QByteArray route(int count, int records, const QByteArray& prefix = "S") {
    QByteArray out;
    appendInt16(out, count);
    for (int e = 1; e <= records; ++e) out.append(generatedRecord(e, prefix));
    return out;
}

inline QByteArray route(int records) { return route(records, records); }

// A stop with the given fares in its first columns and 0 in the rest.
inline QByteArray stop(const QByteArray& name, int seiriNum = 1,
                       std::initializer_list<int> fares = {170}) {
    const std::vector<int> cols(fares);
    return record(name, seiriNum, [&cols](int k) {
        return static_cast<int16_t>(k <= int(cols.size()) ? cols[k - 1] : 0);
    });
}

// A file of the records in order; its count is their number unless another is given.
inline QByteArray fareFile(const QByteArrayList& records, std::optional<int> count = {}) {
    QByteArray out;
    appendInt16(out, count.value_or(static_cast<int>(records.size())));
    for (const QByteArray& r : records) out.append(r);
    return out;
}

// Stops named "S001", "S002", … whose names and fares the board shows whole, by day and at
// late night (an odd byte count would leave the last character out).
inline QByteArrayList plainStops(int count) {
    QByteArrayList stops;
    for (int e = 1; e <= count; ++e) {
        stops.append(stop("S" + QByteArray::number(e).rightJustified(3, '0'), e));
    }
    return stops;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write test file");
    }
}

}  // namespace fare_bytes
