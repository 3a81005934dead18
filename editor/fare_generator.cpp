/*
 * Turns distances or zones into fares for the stops' records. Both public methods check their
 * input, return a refusal at the first fault, and otherwise pass generate a function giving the
 * fare between two rows. generate finds where each ticket is issued and asks that function about
 * each issuing stop and the stops after it. readKilometres and kilometresText convert between
 * typed kilometres and the tenths used here.
 */
#include "editor/fare_generator.h"

#include <array>
#include <cstdlib>

namespace {

constexpr int kFareCells = 40;

std::optional<QString> fareRefusal(int fare) {
    if (fare >= 0 && fare <= FareGenerator::kMaxFare) return std::nullopt;
    return QStringLiteral(
               "運賃 %1 円は使えません。運賃は 0～%2 円です"
               "（深夜料金の 2 倍も 3 桁のセルに収まるように）。")
        .arg(fare)
        .arg(FareGenerator::kMaxFare);
}

}  // namespace

FareGenerator::FareGenerator(std::vector<FareRecord> stops) : stops_(std::move(stops)) {}

FareGenerator::Result FareGenerator::fromDistances(const std::vector<int>& tenths,
                                                   const std::vector<DistanceBand>& bands) const {
    if (tenths.size() != stops_.size()) {
        return {{}, QStringLiteral("距離は停留所ごとに 1 つずつ入れてください。")};
    }
    if (bands.empty()) return {{}, QStringLiteral("運賃の区分が 1 つもありません。")};
    for (size_t b = 0; b < bands.size(); ++b) {
        // Limits must rise strictly, since the lookup below takes the first band that reaches the
        // ride: a band no longer than the one before it could never be chosen.
        if (b > 0 && bands[b].upToTenths <= bands[b - 1].upToTenths) {
            return {
                {},
                QStringLiteral("%1 番目の区分の距離が前の区分より長くなっていません。").arg(b + 1)};
        }
        if (auto refusal = fareRefusal(bands[b].fare)) {
            return {{}, QStringLiteral("%1 番目の区分: %2").arg(b + 1).arg(*refusal)};
        }
    }
    for (size_t r = 0; r < tenths.size(); ++r) {
        // Equal distances pass, and the first stop need not be at 0, as only differences are used.
        // The order checked here keeps a ride's length from being negative.
        if (tenths[r] < 0 || (r > 0 && tenths[r] < tenths[r - 1])) {
            return {{},
                    QStringLiteral("%1 行目の距離 %2 km が前の停留所より短くなっています。")
                        .arg(r + 1)
                        .arg(kilometresText(tenths[r]))};
        }
    }
    return generate([&](int from, int to, QString& why) -> std::optional<int16_t> {
        const int length = tenths[static_cast<size_t>(to)] - tenths[static_cast<size_t>(from)];
        for (const DistanceBand& band : bands) {
            // The limit itself belongs to the band. With bands up to 20 for 150 yen and up to 50
            // for 200 yen, a ride from 5 to 32 is 27 long and costs 200; one of 20 costs 150.
            if (length <= band.upToTenths) return band.fare;
        }
        why = QStringLiteral("%1 行目から %2 行目までの %3 km に当たる区分がありません。")
                  .arg(from + 1)
                  .arg(to + 1)
                  .arg(kilometresText(length));
        return std::nullopt;
    });
}

FareGenerator::Result FareGenerator::fromZones(const std::vector<int>& zones,
                                               const std::vector<int16_t>& fareByDifference) const {
    if (zones.size() != stops_.size()) {
        return {{}, QStringLiteral("ゾーン番号は停留所ごとに 1 つずつ入れてください。")};
    }
    for (size_t d = 0; d < fareByDifference.size(); ++d) {
        if (auto refusal = fareRefusal(fareByDifference[d])) {
            return {{}, QStringLiteral("ゾーンの差 %1 の運賃: %2").arg(d).arg(*refusal)};
        }
    }
    for (size_t r = 0; r < zones.size(); ++r) {
        if (zones[r] < 0) return {{}, QStringLiteral("%1 行目のゾーン番号が負です。").arg(r + 1)};
    }
    return generate([&](int from, int to, QString& why) -> std::optional<int16_t> {
        // Direction does not matter: going from zone 3 to 1 or from 1 to 3 uses index 2.
        const auto difference = static_cast<size_t>(
            std::abs(zones[static_cast<size_t>(to)] - zones[static_cast<size_t>(from)]));
        if (difference < fareByDifference.size()) return fareByDifference[difference];
        why = QStringLiteral("%1 行目から %2 行目までのゾーンの差 %3 の運賃がありません。")
                  .arg(from + 1)
                  .arg(to + 1)
                  .arg(difference);
        return std::nullopt;
    });
}

FareGenerator::Result FareGenerator::generate(const FareBetween& fareBetween) const {
    std::array<int, kFareCells + 1> issuedAt;
    issuedAt.fill(-1);
    for (size_t r = 0; r < stops_.size(); ++r) {
        const int k = stops_[r].SeiriNum;
        // The first stop with a number wins: if rows 2 and 5 both have number 3, ticket 3 is
        // counted from row 2. Numbers outside 1 to 40 have no fare cell and are skipped.
        if (k >= 1 && k <= kFareCells && issuedAt[k] < 0) issuedAt[k] = static_cast<int>(r);
    }
    Result result{stops_, std::nullopt};
    for (size_t r = 0; r < stops_.size(); ++r) {
        const int to = static_cast<int>(r);
        for (int k = 1; k <= kFareCells; ++k) {
            const int from = issuedAt[k];
            int16_t fare = -1;
            if (from == to) {
                fare = 0;
            } else if (from >= 0 && from < to) {
                QString why;
                const std::optional<int16_t> between = fareBetween(from, to, why);
                // One missing fare refuses the whole route, so a half-filled table is never
                // returned.
                if (!between) return {{}, why};
                fare = *between;
            }
            result.records[r].Cols[k - 1] = fare;
        }
    }
    return result;
}

std::optional<int> readKilometres(QStringView text) {
    const QStringView trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf(u'.');
    const QStringView whole = point < 0 ? trimmed : trimmed.left(point);
    const QStringView tenth = point < 0 ? QStringView() : trimmed.sliced(point + 1);
    auto digits = [](QStringView part) {
        for (QChar c : part) {
            if (c < u'0' || c > u'9') return false;
        }
        return true;
    };
    // digits() accepts an empty part, so ".5" and "12." need their own tests. At most five whole
    // digits keep the result, 999999 at the largest, within int.
    if (whole.isEmpty() || whole.size() > 5 || !digits(whole) || tenth.size() > 1 ||
        !digits(tenth) || (point >= 0 && tenth.isEmpty())) {
        return std::nullopt;
    }
    return whole.toInt() * 10 + (tenth.isEmpty() ? 0 : tenth.toInt());
}

QString kilometresText(int tenths) {
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}
