#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringView>

#include "control/fare_records.h"

// Fills the fares of a route from a fare rule, as operators' fare tables give them. Ticket k
// is issued at the first stop whose 整理券番号 is k; at every stop r, Col(k) becomes:
//  - -1 while ticket k is not yet issued (its stop comes after r, or no stop issues it);
//  - 0 at the stop that issues it, where its holder has only just boarded (shown blank);
//  - the fare from the issuing stop to stop r after it.
// Only Col(1) to Col(40), the board's fare cells, are filled; names, ticket numbers and
// columns 41 to 150 stay as they are. The result is a preview to show before it replaces
// anything (RouteDocument::replaceAllRecords takes it).
//
// Fares are kept to 0 to 499 yen: a fare cell has three digits, and the late-night fare,
// doubled, must fit them too, so that the generated route passes the fare check.
class FareGenerator {
  public:
    // "Up to upToTenths (tenths of a kilometre), this fare."
    struct DistanceBand {
        int upToTenths = 0;
        int16_t fare = 0;
    };

    // The fares, or why there are none (in Japanese, naming the row or band at fault).
    struct Result {
        std::vector<FareRecord> records;
        std::optional<QString> refusal;
    };

    static constexpr int16_t kMaxFare = 499;

    explicit FareGenerator(std::vector<FareRecord> stops);

    // (a) Each stop's distance from the first stop, in tenths of a kilometre and never less
    // than the stop's before, and bands in increasing distance: the fare of a ride is that of
    // the first band reaching its length.
    Result fromDistances(const std::vector<int>& tenths,
                         const std::vector<DistanceBand>& bands) const;

    // (b) Each stop's zone number (0 or more) and the fare for each zone difference, index 0
    // being a ride within one zone.
    Result fromZones(const std::vector<int>& zones,
                     const std::vector<int16_t>& fareByDifference) const;

  private:
    // The fare from stop `from` to the later stop `to` (rows from 0), or why there is none.
    using FareBetween = std::function<std::optional<int16_t>(int from, int to, QString& why)>;
    Result generate(const FareBetween& fareBetween) const;

    std::vector<FareRecord> stops_;
};

// A distance as the dialog takes it: kilometres with at most one decimal ("12", "3.4"), in
// tenths. Nothing for anything else.
std::optional<int> readKilometres(QStringView text);
// Tenths of a kilometre as the dialog shows them: "3.4".
QString kilometresText(int tenths);
