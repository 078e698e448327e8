/*
 * Builds schedule text from LegSpec values, loads it into a ScheduleIndex and runs searchFlights
 * on it, checking the records found, the flight counts, the display lines and the captions.
 * Loading keeps the usable legs and reports bad dates by line; searching then picks legs by mode
 * and query and adds up their counts. A leg's count follows from its period and days of operation,
 * and the same figure feeds the display line, the totals and the caption. Parsing of dates and
 * local times is also tested directly.
 */
#include "programme/FlightSearch.h"
#include "programme/SsimFile.h"

#include "common/VbText.h"
#include "programme/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using test::LegSpec;
using test::ssimLeg;

// Wraps the legs in header and trailer records. Legs keep the order of the specs, so the record
// numbers the tests expect are positions in that vector, as long as no leg is rejected on loading.
ScheduleIndex indexOf(const std::vector<LegSpec>& specs) {
    std::string text = "1AIRLINE STANDARD SCHEDULE DATA SET\n2UZQ  0008S24\n";
    for (const auto& s : specs) {
        text += ssimLeg(s) + "\n";
    }
    text += "5 ZQ end\n";
    return loadSchedule(text, {}).index;
}

FlightSearchQuery query(SearchMode mode, std::string station) {
    FlightSearchQuery q;
    q.mode = mode;
    q.station = std::move(station);
    // A fixed clock, 1 May 2024 at noon, keeps the two-month tests independent of the day they
    // run.
    q.now = makeLocalDateTime(2024, 5, 1, 12);
    return q;
}

TEST(ScheduleLegs, KeepsTheGroupsFlightLegsAndReportsBadDatesByLine) {
    LegSpec bad;
    bad.first = "05XYZ24";
    LegSpec other;
    other.airline = "AF ";
    LegSpec sister;
    sister.airline = "QX ";
    std::string text = ssimLeg({}) + "\r\n" + ssimLeg(bad) + "\r\n" + ssimLeg(other) + "\r\n" + ssimLeg(sister) + "\r\n";
    const LoadedSchedule read = loadSchedule(text, {});
    const auto& legs = read.index.legs();
    // Four lines give two legs: the one with the bad date is dropped and reported, the AF one is
    // dropped without a report, and QX is kept beside the default airline.
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_EQ(legs[1].airline, "QX");
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(read.problems[0].lineNumber, 2u);
    EXPECT_EQ(legs[0].departureVariationMin, 120);
    // Variations are signed minutes: 120 is two hours ahead of UTC, -240 four hours behind.
    EXPECT_EQ(legs[0].arrivalVariationMin, -240);
}

TEST(ScheduleLegs, TwoDigitYearsAreThisCentury) {
    const auto date = parseSsimDate("05MAY30");
    ASSERT_TRUE(date);
    EXPECT_EQ(static_cast<int>(date->year()), 2030);
    // The date must exist in the calendar, and the month must be in capitals.
    EXPECT_FALSE(parseSsimDate("31FEB24"));
    EXPECT_FALSE(parseSsimDate("05may24"));
    // 2024 is a leap year, 2025 is not, 2000 is (divisible by 400); 31 days in July, 30 in June.
    for (const char* date : {"29FEB24", "29FEB00", "31JUL25", "30JUN25"}) {
        EXPECT_TRUE(parseSsimDate(date)) << date;
    }
    for (const char* date : {"29FEB25", "31JUN25", "00JAN25", "32JAN25"}) {
        EXPECT_FALSE(parseSsimDate(date)) << date;
    }
}

TEST(FlightSearch, CountsAndDisplayLines) {
    struct Case {
        LegSpec leg;
        double count;
        std::string line;
    };
    LegSpec daily;
    LegSpec fourDays;
    fourDays.first = "01JUL24";
    fourDays.last = "28JUL24";
    fourDays.days = "1 3 5 7";
    fourDays.number = "1234";
    // Daily: 5 May to 26 October is 175 days, and 7 * 175 / 7 + 1 = 176. Four days a week over 28
    // days: 4 * 28 / 7 + 1 = 17, padded to 017 in the line but not in the caption.
    const std::vector<Case> cases = {
        {daily, 176, "ZQ 123 05MAY24 26OCT24(176)1234567 0930(1130)  CDG-JFK 1400(1000)   772"},
        {fourDays, 17, "ZQ1234 01JUL24 28JUL24(017)1 3 5 7 0930(1130)  CDG-JFK 1400(1000)   772"},
    };
    for (const auto& c : cases) {
        const ScheduleIndex index = indexOf({c.leg});
        const FlightSearchResult r = searchFlights(index, query(SearchMode::Network, "JFK"));
        EXPECT_EQ(r.total, c.count);
        EXPECT_EQ(r.perType[static_cast<std::size_t>(countedTypeIndex("772"))], c.count);
        ASSERT_EQ(r.chronologicalLines.size(), 1u);
        EXPECT_EQ(r.chronologicalLines[0], c.line);
        EXPECT_EQ(r.caption, formatNumber(c.count, "0") + " vols à destination de JFK");
    }
}

// The count in a display line is days of operation x days of the period / 7 + 1, rounded to the
// nearest whole (never a half: a seventh's multiple), at least three digits.
TEST(FlightSearch, FlightCountsOfTheDisplayLine) {
    const struct {
        const char* days;
        const char* first;
        const char* last;
        const char* count;
    } cases[] = {
        {"1      ", "05MAY24", "05MAY24", "001"}, // 1/7 + 1
        {"123    ", "05MAY24", "05MAY24", "001"}, // 3/7 + 1 = 1.43
        {"1234   ", "05MAY24", "05MAY24", "002"}, // 4/7 + 1 = 1.57
        {"       ", "05MAY24", "26OCT24", "001"}, // no day at all
        {"     6 ", "01MAR24", "04MAR24", "002"}, // 4/7 + 1
        {"1234567", "01JAN24", "31DEC25", "732"}, // 731 days, 2024 a leap year
        {"1 3 5 7", "01JAN24", "31DEC30", "1462"}, // 4 x 2557 / 7 + 1 = 1462.14
    };
    // The formula uses only how many days are flagged and how long the period is, not which
    // weekdays fall in it; that is why a leg with no day flagged still shows 001.
    for (const auto& c : cases) {
        LegSpec spec;
        spec.days = c.days;
        spec.first = c.first;
        spec.last = c.last;
        const ScheduleIndex index = indexOf({spec});
        ASSERT_EQ(index.legs().size(), 1u) << c.days << c.first << c.last;
        const std::string line = flightDisplayLine(index.legs()[0]);
        // The count is in the first pair of brackets of the line; the local times come in later
        // ones.
        const std::size_t open = line.find('(');
        EXPECT_EQ(line.substr(open + 1, line.find(')') - open - 1), c.count) << c.days << " " << c.first << " " << c.last;
        const FlightSearchResult r = searchFlights(index, query(SearchMode::Network, "JFK"));
        ASSERT_EQ(r.chronologicalLines.size(), 1u);
        EXPECT_EQ(r.chronologicalLines[0], line);
    }
}

TEST(FlightSearch, LocalTimesAcrossMidnight) {
    struct Case {
        const char* utc;
        int variationMin;
        const char* text;
    };
    // The text carries the closing bracket and a two-character day mark, blank on the same day, so
    // columns stay aligned. 2330 plus 120 minutes passes midnight and gets +1; 0030 minus 300
    // falls on the day before. Exactly midnight, 2200 plus 120, is written 2400 of the same day,
    // not 0000 with +1.
    const Case cases[] = {
        {"2330", 120, "0130)+1"},
        {"0030", -300, "1930)-1"},
        {"0030", 150, "0300)  "},
        {"2200", 120, "2400)  "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localTimeText(c.utc, c.variationMin), c.text) << c.utc << " " << c.variationMin;
    }
}

TEST(FlightSearch, FlightNumberPrefixesIncludingOneDigit) {
    std::vector<LegSpec> legs;
    for (const char* n : {"12", "125", "1201", "13", "7", "700", "2120"}) {
        LegSpec l;
        l.number = n;
        legs.push_back(l);
    }
    LegSpec foreign;
    foreign.airline = "QX ";
    foreign.number = "12";
    legs.push_back(foreign);
    const ScheduleIndex index = indexOf(legs);
    const struct {
        const char* number;
        // "12" must match at the start, so 2120 is not found, and neither is the QX flight 12, as
        // the search covers ZQ only. An empty number finds nothing instead of every flight.
        std::vector<std::size_t> found;
    } cases[] = {{"12", {0, 1, 2}}, {"7", {4, 5}}, {"", {}}, {"9", {}}};
    for (const auto& c : cases) {
        FlightSearchQuery q = query(SearchMode::Number, "");
        q.flightNumber = c.number;
        const auto r = searchFlights(index, q);
        EXPECT_EQ(r.records, c.found) << c.number;
        // The caption starts with the flight total, cut off here up to the first blank because it
        // differs from case to case.
        EXPECT_EQ(r.caption.substr(r.caption.find(' ')), std::string(" vols ZQ") + c.number + ". (Approx).");
    }
}

TEST(FlightSearch, TypeChoicesOfTheArrivalsAndDeparturesLists) {
    std::vector<LegSpec> legs;
    for (const char* t : {"318", "32A", "772", "77W", "343"}) {
        LegSpec l;
        l.type = t;
        legs.push_back(l);
    }
    // Gives the last leg another owner; it is the one leg the KivO choice finds.
    legs[4].owner = "QJ";
    const ScheduleIndex index = indexOf(legs);
    const struct {
        const char* choice;
        SearchMode mode;
        std::vector<std::size_t> found;
        const char* caption;
    } cases[] = {
        {"FAM320", SearchMode::Arrivals, {0, 1}, " vols à destination de JFK en FAM320"},
        {"FAM777", SearchMode::Arrivals, {2, 3}, " vols à destination de JFK en FAM777"},
        {"772", SearchMode::Arrivals, {2}, " vols à destination de JFK en 772"},
        {"**ALL**", SearchMode::Arrivals, {0, 1, 2, 3, 4}, " vols à destination de JFK"},
        {"KivO", SearchMode::Arrivals, {4}, " vols à destination de JFK en KivO"},
        {"", SearchMode::Arrivals, {}, " vols à destination de JFK en "},
    };
    for (const auto& c : cases) {
        FlightSearchQuery q = query(c.mode, "JFK");
        q.typeChoice = c.choice;
        const auto r = searchFlights(index, q);
        EXPECT_EQ(r.records, c.found) << c.choice;
        EXPECT_EQ(r.caption.substr(r.caption.find(' ')), c.caption);
    }
    FlightSearchQuery departures = query(SearchMode::Departures, "CDG");
    departures.typeChoice = "FAM320";
    // Two legs of 176 flights each make 352.
    EXPECT_EQ(searchFlights(index, departures).caption, "352 vols au départ de CDG en FAM320");
    FlightSearchQuery pair = query(SearchMode::FromOrigin, "JFK");
    pair.origin = "ORY";
    // All legs leave from CDG, so the pair search finds none but still names both stations.
    EXPECT_EQ(searchFlights(index, pair).caption, "0 vols de ORY vers JFK");
}

TEST(FlightSearch, ChronologicalOrderAndEarliestFlightWithTheTwoMonthMark) {
    LegSpec late; // 90 days after the clock
    late.first = "30JUL24";
    late.departure = "0800";
    LegSpec soonLate;
    soonLate.first = "11MAY24";
    soonLate.departure = "1500";
    LegSpec soonEarly = soonLate;
    soonEarly.departure = "0700";
    const ScheduleIndex index = indexOf({late, soonLate, soonEarly});
    FlightSearchQuery q = query(SearchMode::Network, "JFK");
    q.twoMonthsOnly = true;
    const auto r = searchFlights(index, q);
    // The two-month limit does not shorten the list: the 30 July leg is still there, last. Order
    // is by date, then by departure time, so 0700 comes before 1500 on 11 May.
    ASSERT_EQ(r.chronologicalLines.size(), 3u);
    EXPECT_NE(r.chronologicalLines[0].find(" 0700("), std::string::npos);
    EXPECT_NE(r.chronologicalLines[2].find("30JUL24"), std::string::npos);
    // Index 2 is soonEarly, given last to the index, so the earliest flight cannot come from file
    // order.
    EXPECT_EQ(r.earliest.key, flightSortKey(index.legs()[2]));
    EXPECT_EQ(r.earliest.dateNote, " (11 mai 24)");

    const ScheduleIndex farOnly = indexOf({late});
    // "x" is the key when no flight lies within the limit.
    EXPECT_EQ(searchFlights(farOnly, q).earliest.key, "x");
    // From midnight, a flight exactly 60 days ahead is already out of the two months.
    LegSpec sixtyDays;
    sixtyDays.first = "30JUN24";
    FlightSearchQuery fromMidnight = q;
    fromMidnight.now = makeLocalDateTime(2024, 5, 1);
    EXPECT_EQ(searchFlights(indexOf({sixtyDays}), fromMidnight).earliest.key, "x");
    q.twoMonthsOnly = false;
    // With the limit off, the same distant leg becomes the earliest flight.
    EXPECT_EQ(searchFlights(farOnly, q).earliest.dateNote, " (30 juil. 24)");
}

TEST(FlightSearch, RunningTotalGrowsAcrossSearches) {
    const ScheduleIndex index = indexOf({LegSpec{}});
    FlightSearchQuery q = query(SearchMode::Network, "JFK");
    q.runningTotal = 10;
    // The query brings in the total so far and the result returns it increased: 10 + 176 = 186. A
    // caller that wants a sum over several searches must pass each result on to the next query.
    EXPECT_EQ(searchFlights(index, q).runningTotal, 186);
    // An empty station matches no leg, so nothing is counted.
    EXPECT_EQ(searchFlights(index, query(SearchMode::Network, "")).total, 0);
}

} // namespace
} // namespace orb
