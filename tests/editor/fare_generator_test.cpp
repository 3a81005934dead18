// The fare generator: fares from distance bands and from zones, at several stops, and the
// generated route passing the fare check.
#include <gtest/gtest.h>

#include "authoring/fare_check.h"
#include "control/fare_records.h"
#include "editor/fare_generator.h"

namespace {

// Six stops; the first five issue tickets 1 to 5, the last issues none of its own.
std::vector<FareRecord> sixStops() {
    std::vector<FareRecord> stops(6);
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    for (int r = 0; r < 6; ++r) {
        stops[r].name = names[r];
        // Gives the ticket numbers 1, 2, 3, 4, 5, 5: the last stop repeats the number of the one
        // before it.
        stops[r].SeiriNum = static_cast<int16_t>(std::min(r + 1, 5));
        stops[r].Cols[44] = 77;  // a data column the generator leaves alone
    }
    return stops;
}

// Up to 2.0 km 170 yen, 4.0 km 210, 7.0 km 250, 10.0 km 300.
const std::vector<FareGenerator::DistanceBand> kBands = {
    {20, 170}, {40, 210}, {70, 250}, {100, 300}};
// 0.0, 1.2, 3.5, 4.0, 6.8, 9.9 km from the first stop.
const std::vector<int> kTenths = {0, 12, 35, 40, 68, 99};

// Only as many columns as cols lists are compared, so a case must list the five ticket columns to
// cover them.
struct Expected {
    int row;
    std::vector<int> cols;  // Col(1) onwards
};

class DistanceFares : public testing::TestWithParam<Expected> {};

TEST_P(DistanceFares, EachTicketPaysTheBandOfItsRide) {
    const FareGenerator::Result result = FareGenerator(sixStops()).fromDistances(kTenths, kBands);
    ASSERT_FALSE(result.refusal) << result.refusal->toStdString();
    const FareRecord& stop = result.records[GetParam().row];
    for (size_t k = 0; k < GetParam().cols.size(); ++k) {
        EXPECT_EQ(stop.Cols[k], GetParam().cols[k]) << "Col(" << k + 1 << ")";
    }
    // Tickets above 5 exist nowhere on this route, so their columns must hold -1 and not 0, which
    // is the fare of a ticket just issued.
    for (int k = 6; k <= 40; ++k) EXPECT_EQ(stop.Cols[k - 1], -1) << "never issued: " << k;
    EXPECT_EQ(stop.Cols[44], 77);
    EXPECT_EQ(stop.name, sixStops()[GetParam().row].name);
}

// A ride is the stop's distance less that of the stop issuing the ticket. For row 5 and ticket 3
// that is 99 - 35 = 64 tenths, over 40 and within 70, so 250 yen. Row 3 with ticket 1 is exactly
// 40 tenths and pins the upper limit of a band as belonging to it.
INSTANTIATE_TEST_SUITE_P(
    Stops, DistanceFares,
    testing::Values(Expected{0, {0, -1, -1, -1, -1}},          // ticket 1 only just issued
                    Expected{1, {170, 0, -1, -1, -1}},         // 1.2 km
                    Expected{2, {210, 210, 0, -1, -1}},        // 3.5 and 2.3 km
                    Expected{3, {210, 210, 170, 0, -1}},       // 4.0 km is still the 4 km band
                    Expected{5, {300, 300, 250, 250, 210}}));  // 9.9, 8.7, 6.4, 5.9, 3.1 km

TEST(FareGenerator, TheGeneratedRoutePassesTheFareCheck) {
    const FareGenerator::Result result = FareGenerator(sixStops()).fromDistances(kTenths, kBands);
    ASSERT_FALSE(result.refusal);
    // The records go through the file's byte form, so this covers what a saved route would be
    // checked for.
    const FareCheck check = checkFareBytes(fareFileBytes(result.records));
    EXPECT_FALSE(check.hasProblems());
}

TEST(FareGenerator, ZonesChargeByTheDifference) {
    const FareGenerator::Result result =
        FareGenerator(sixStops()).fromZones({1, 1, 2, 2, 3, 4}, {160, 200, 240, 280});
    // The fare list is indexed by the zone difference. Row 5 is in zone 4: ticket 1 from zone 1
    // gives 3 and 280 yen, ticket 4 from zone 2 gives 2 and 240. Rides within one zone take the
    // first fare, 160. Ticket 4 is not yet issued at row 2, hence -1.
    ASSERT_FALSE(result.refusal);
    EXPECT_EQ(result.records[1].Cols[0], 160);
    EXPECT_EQ(result.records[4].Cols[0], 240);
    EXPECT_EQ(result.records[5].Cols[0], 280);
    EXPECT_EQ(result.records[5].Cols[3], 240);
    EXPECT_EQ(result.records[5].Cols[4], 200);
    EXPECT_EQ(result.records[2].Cols[3], -1);
}

struct Refused {
    const char* what;
    std::vector<int> tenths;
    std::vector<FareGenerator::DistanceBand> bands;
    // Only the start of the message is compared, so its later wording can change freely.
    QString messageStart;
};

class RefusedGeneration : public testing::TestWithParam<Refused> {};

TEST_P(RefusedGeneration, GivesTheReason) {
    const FareGenerator::Result result =
        FareGenerator(sixStops()).fromDistances(GetParam().tenths, GetParam().bands);
    ASSERT_TRUE(result.refusal);
    EXPECT_TRUE(result.refusal->startsWith(GetParam().messageStart))
        << result.refusal->toStdString();
    // A refusal hands back no records, so a caller cannot take over a half-made route.
    EXPECT_TRUE(result.records.empty());
}

// The messages count rows and bands from 1. In the first case the bands end at 5.0 km: row 4 at
// 4.0 km still fits, and row 5 at 6.8 km is the first that does not. A fare of 500 fits in three
// digits but doubles to 1000 late at night. The what texts become test names, so they may hold
// only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedGeneration,
    testing::Values(
        Refused{"rideLongerThanTheBands",
                kTenths,
                {{20, 170}, {50, 210}},
                "1 行目から 5 行目までの 6.8 km"},
        Refused{"distanceGoingBack", {0, 12, 10, 40, 68, 99}, kBands, "3 行目の距離 1.0 km"},
        Refused{"bandsOutOfOrder", kTenths, {{40, 170}, {20, 210}}, "2 番目の区分の距離"},
        Refused{"fareTooWideAtLateNight", kTenths, {{100, 500}}, "1 番目の区分: 運賃 500 円"},
        Refused{"distancesMissing", {0, 12}, kBands, "距離は停留所ごとに"}),
    [](const auto& info) { return std::string(info.param.what); });

// The result is in tenths of a kilometre, so "12" without a decimal gives 120. Unreadable text
// gives no value at all, which keeps it apart from "0.0", a real distance of 0.
TEST(Kilometres, ReadWithOneDecimal) {
    EXPECT_EQ(readKilometres(u"12"), 120);
    EXPECT_EQ(readKilometres(u" 3.4 "), 34);
    EXPECT_EQ(readKilometres(u"0.0"), 0);
    EXPECT_FALSE(readKilometres(u"3.45"));
    EXPECT_FALSE(readKilometres(u"-1"));
    EXPECT_FALSE(readKilometres(u"3."));
    EXPECT_FALSE(readKilometres(u""));
    EXPECT_EQ(kilometresText(34), "3.4");
}

}  // namespace
