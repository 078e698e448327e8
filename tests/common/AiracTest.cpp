/*
 * Checks the arithmetic of the 28-day AIRAC cycles: which cycle a local time falls in, when a
 * cycle starts, its French validity text and the order of the codes. A code is two digits of the
 * year and two of the cycle number. The tables lean on year ends, where numbering restarts and a
 * fourteenth cycle may occur.
 */
#include "common/Airac.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(Airac, CyclesAroundAGivenDay) {
    struct Case {
        LocalDateTime at;
        const char* previous;
        const char* current;
        const char* next;
    };
    // Cycles change at midnight: 2401 starts on 25 January 2024, and 28 days later, on 22
    // February, 2402 takes over. Early January still belongs to the old year's last cycle.
    const Case cases[] = {
        {makeLocalDateTime(2024, 2, 21, 23, 59, 59), "2313", "2401", "2402"},
        {makeLocalDateTime(2024, 2, 22), "2401", "2402", "2403"},
        {makeLocalDateTime(2024, 1, 10), "2312", "2313", "2401"},
        {makeLocalDateTime(2021, 1, 10), "2013", "2014", "2101"},
        {makeLocalDateTime(2020, 12, 31), "2013", "2014", "2101"},
        {makeLocalDateTime(2020, 12, 10), "2012", "2013", "2014"},
        {makeLocalDateTime(2021, 2, 1), "2014", "2101", "2102"},
        {makeLocalDateTime(2026, 12, 13), "2611", "2612", "2613"},
        {makeLocalDateTime(2043, 12, 31), "4313", "4314", "4401"},
        {makeLocalDateTime(2009, 7, 30), "0907", "0908", "0909"},
    };
    for (const auto& c : cases) {
        const CycleCodes codes = CalculeCycles(c.at);
        EXPECT_EQ(codes.previous, c.previous) << c.current;
        EXPECT_EQ(codes.current, c.current);
        EXPECT_EQ(codes.next, c.next) << c.current;
        EXPECT_EQ(CycleCourant(c.at), c.current);
    }
}

TEST(Airac, PublishedEffectiveDates) {
    using namespace std::chrono;
    struct Case {
        const char* code;
        local_days start;
    };
    const Case cases[] = {
        {"2401", local_days{year{2024} / January / 25}}, {"2101", local_days{year{2021} / January / 28}},
        {"2014", local_days{year{2020} / December / 31}}, {"2612", local_days{year{2026} / November / 26}},
        {"0412", local_days{year{2004} / November / 25}}, {"2405", local_days{year{2024} / May / 16}},
    };
    for (const auto& c : cases) {
        // Asserted first, because the optional is dereferenced on the next line.
        ASSERT_TRUE(cycleStartDate(c.code)) << c.code;
        EXPECT_EQ(*cycleStartDate(c.code), c.start) << c.code;
    }
}

// Thirteen cycles last 364 days, so a fourteenth fits only if the first starts on 1 January, or on
// 2 January in a leap year such as 2020.
TEST(Airac, OnlyYearsWithAnEarlyFirstCycleHaveFourteen) {
    EXPECT_TRUE(cycleStartDate("2014"));
    EXPECT_TRUE(cycleStartDate("4314"));
    for (const char* code : {"2114", "2414", "2614", "4414", "2000", "26AB", "261", ""}) {
        EXPECT_FALSE(cycleStartDate(code)) << code;
    }
}

TEST(Airac, ValidityTexts) {
    struct Case {
        const char* code;
        const char* text;
    };
    // The end date is the day the next cycle starts: 25 November plus 28 days is 23 December.
    // Unknown codes give an empty text.
    const Case cases[] = {
        {"0412", "Du 25 nov. 2004 au 23 déc. 2004"},
        {"2014", "Du 31 déc. 2020 au 28 janv. 2021"},
        {"2101", "Du 28 janv. 2021 au 25 févr. 2021"},
        {"2405", "Du 16 mai 2024 au 13 juin 2024"},
        {"", ""},
        {"abcd", ""},
        {"2414", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValiditeCycle(c.code), c.text) << c.code;
    }
}

TEST(Airac, CodesAndOrder) {
    EXPECT_TRUE(isCycleCode("2612"));
    EXPECT_FALSE(isCycleCode("261a"));
    EXPECT_FALSE(isCycleCode("../1"));
    EXPECT_FALSE(isCycleCode("26123"));
    EXPECT_LT(cycleOrder("2613"), cycleOrder("2701"));
    // Letters in the year part count as zero here, leaving the cycle number.
    EXPECT_EQ(cycleOrder("ab12"), 12);
    EXPECT_EQ(nextCycle("2613"), "2701");
    EXPECT_EQ(previousCycle("2101"), "2014");
    EXPECT_EQ(nextCycle("bad"), "");
}

} // namespace
} // namespace orb
