/*
 * Checks the lists derived from a loaded schedule for a choice, which may be a type, a family such
 * as FAM320, the sister airline's KivO or **ALL**. indexOf() turns leg specs into SSIM text and
 * loads it, so the views work on an index made by the real loader.
 */
#include "programme/ScheduleViews.h"
#include "programme/SsimFile.h"

#include "programme/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using test::LegSpec;
using test::ssimLeg;

ScheduleIndex indexOf(const std::vector<LegSpec>& specs) {
    std::string text;
    for (const auto& s : specs) {
        text += ssimLeg(s) + "\n";
    }
    return loadSchedule(text, {}).index;
}

// An empty result means that the choice has no ICAO type. Similar codes differ: 77W gives B773
// while 773 gives nothing.
TEST(ScheduleViews, IcaoTypeOfScheduleTypes) {
    const std::pair<const char*, const char*> cases[] = {{"320", "A320"}, {"32A", "A320"}, {"FAM320", "A320"},
                                                         {"77W", "B773"}, {"FAM777", "B772"}, {"789", "B787"},
                                                         {"773", ""},     {"74Y", ""},       {"**ALL**", ""}};
    for (const auto& [code, type] : cases) {
        EXPECT_EQ(icaoTypeOfScheduleType(code), type) << code;
    }
}

// FAM320 takes the 319, 320 and 321 legs whoever owns them, and KivO takes the leg owned by QJ
// whatever its type. The lists are sorted and free of duplicates. networkStations holds arrivals,
// so CDG and ORY, which are departures here, are absent.
TEST(ScheduleViews, StationsOfAChoice) {
    const ScheduleIndex s = indexOf({{.from = "CDG", .to = "NCE", .type = "319"},
                                     {.from = "ORY", .to = "NCE", .type = "321"},
                                     {.from = "CDG", .to = "JFK", .type = "77W"},
                                     {.from = "CDG", .to = "BOD", .type = "320", .owner = "QJ"}});
    const ChoiceStations fam = stationsOfChoice(s, "FAM320");
    EXPECT_EQ(fam.departures, (std::vector<std::string>{"CDG", "ORY"}));
    EXPECT_EQ(fam.arrivals, (std::vector<std::string>{"BOD", "NCE"}));
    EXPECT_EQ(stationsOfChoice(s, "KivO").arrivals, (std::vector<std::string>{"BOD"}));
    EXPECT_EQ(stationsOfChoice(s, "**ALL**").arrivals, (std::vector<std::string>{"BOD", "JFK", "NCE"}));
    EXPECT_EQ(networkStations(s), (std::vector<std::string>{"BOD", "JFK", "NCE"}));
    EXPECT_EQ(typesArrivingAt(s, "NCE"), (std::vector<std::string>{"319", "321"}));
}

// The pair keeps the direction met first: NCE to CDG is counted under CDGNCE. The order is that of
// the legs and not alphabetical, so CDGNCE comes before CDGJFK.
TEST(ScheduleViews, CityPairsCountAPairAndItsReverseOnce) {
    const ScheduleIndex s = indexOf({{.from = "CDG", .to = "NCE", .type = "319"},
                                     {.from = "CDG", .to = "JFK", .type = "77W"},
                                     {.from = "NCE", .to = "CDG", .type = "321"},
                                     {.from = "ORY", .to = "NCE", .type = "320"}});
    EXPECT_EQ(cityPairsOfChoice(s, "FAM320"), (std::vector<std::string>{"CDGNCE", "ORYNCE"}));
    EXPECT_EQ(cityPairsOfChoice(s, "**ALL**"), (std::vector<std::string>{"CDGNCE", "CDGJFK", "ORYNCE"}));
    EXPECT_TRUE(cityPairsOfChoice(s, "KivO").empty());
}

} // namespace
} // namespace orb
