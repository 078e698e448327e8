// Sunrise, sunset and the aeronautical-night limits: the worked examples, the text and HTML forms,
// the rounding of a time to the minute and the places where a divisor could be zero.
#include "aerodromeinfo/SunTimes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orb {
namespace {

// The six times of a day as text: sunrise, sunset, the two limits by offset, the two 6° limits.
struct DayTexts {
    const char *sunrise, *sunset, *nightEndByOffset, *nightStartByOffset, *civilDawn, *civilDusk;
};

TEST(SunTimes, WorkedExamples) {
    struct Case {
        const char* name;
        int day, month;
        double westLongitudeDeg, latitudeDeg;
        DayTexts expected;
    };
    const Case cases[] = {
        {"polar day, 70°N in June", 21, 6, 0, 70, {"---", "---", "---", "---", "---", "---"}},
        {"62°N in June: no 6° limits", 21, 6, 0, 62, {"02:09", "21:54", "01:39", "22:24", "---", "---"}},
        {"polar night, 70°N in December", 21, 12, 0, 70, {"---", "---", "---", "---", "09:54", "14:02"}},
        {"Orly in January", 15, 1, -2.35, 48.72, {"07:38", "16:22", "07:08", "16:52", "07:03", "16:57"}},
        // Mean noon about 0.67 h UTC: the morning crossing is negative and comes back as an
        // evening UTC time (the 6° limits: an almanac has 18:17 and 07:10).
        {"170°E on the equator", 1, 1, -170, 0, {"18:40", "06:47", "18:25", "07:02", "18:17", "07:09"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SunDayTimes t = sunDayTimes(c.day, c.month, c.westLongitudeDeg, c.latitudeDeg);
        EXPECT_EQ(sunTimeText(t.sunriseH), c.expected.sunrise);
        EXPECT_EQ(sunTimeText(t.sunsetH), c.expected.sunset);
        EXPECT_EQ(sunTimeText(t.nightEndByOffsetH), c.expected.nightEndByOffset);
        EXPECT_EQ(sunTimeText(t.nightStartByOffsetH), c.expected.nightStartByOffset);
        EXPECT_EQ(sunTimeText(t.civilDawnH), c.expected.civilDawn);
        EXPECT_EQ(sunTimeText(t.civilDuskH), c.expected.civilDusk);
    }
}

TEST(SunTimes, FixedOffsetIsAQuarterOfAnHourUpTo30DegreesIncluded) {
    struct Case {
        double latitudeDeg;
        double offsetHours;
    };
    for (const Case& c : {Case{30, 0.25}, Case{-30, 0.25}, Case{0, 0.25}, Case{30.0001, 0.5},
                          Case{-30.0001, 0.5}, Case{65, 0.5}}) {
        SCOPED_TRACE(c.latitudeDeg);
        const SunDayTimes t = sunDayTimes(15, 3, 0, c.latitudeDeg);
        EXPECT_EQ(t.fixedOffsetHours, c.offsetHours);
        ASSERT_TRUE(t.sunriseH && t.nightEndByOffsetH);
        EXPECT_NEAR(*t.sunriseH - *t.nightEndByOffsetH, c.offsetHours, 1e-12);
    }
}

TEST(SunTimes, TimeTextRoundsMinutesHalvesUpAndCarriesIntoTheHour) {
    struct Case {
        std::optional<double> hours;
        const char* text;
    };
    const Case cases[] = {
        {std::nullopt, "---"},
        {7 + 5.0 / 60, "07:05"},
        {7.125, "07:08"}, // 7 minutes and a half go up
        {7 + 30.49 / 60, "07:30"},
        {6.9921875, "07:00"},      // 59.53 minutes carry into the hour
        {23 + 59.6 / 60, "24:00"}, // and may reach 24:00
        {0, "00:00"},
        {24 + 18.0 / 60, "24:18"}, // a far-west morning past 24 is not brought back
        {-0.1, "00:-06"},          // nor a far-east evening below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sunTimeText(c.hours), c.text);
    }
}

TEST(SunTimes, TextFormOfTheSunPanel) {
    const std::string sixDegrees = CalculeSoleil(15, 1, -2.35, 48.72, false, NightRule::sixDegrees, "LFPO");
    EXPECT_EQ(sixDegrees, "Le 15 Janvier à LFPO, Horaires UTC:\r\n"
                          "Fin nuit aéronautique à 07:03\r\n"
                          "Lever du soleil à 07:38\r\n"
                          "Coucher du soleil à 16:22\r\n"
                          "Début nuit aéronautique à 16:57.");
    // The other rule changes the night limits only.
    const std::string byOffset = CalculeSoleil(15, 1, -2.35, 48.72, false, NightRule::fixedOffset, "LFPO");
    EXPECT_EQ(byOffset, "Le 15 Janvier à LFPO, Horaires UTC:\r\n"
                        "Fin nuit aéronautique à 07:08\r\n"
                        "Lever du soleil à 07:38\r\n"
                        "Coucher du soleil à 16:22\r\n"
                        "Début nuit aéronautique à 16:52.");
}

TEST(SunTimes, TextFormNamesTheMonthGivenAndPadsTheDay) {
    struct Case {
        int day, month;
        const char* firstLine;
    };
    const Case cases[] = {
        {5, 2, "Le 05 Février à LFPO, Horaires UTC:"}, // counted as month 14, still named February
        {1, 8, "Le 01 Août à LFPO, Horaires UTC:"},    {31, 12, "Le 31 Décembre à LFPO, Horaires UTC:"},
        {5, 13, "Le 05  à LFPO, Horaires UTC:"}, // no such month: no name
        {5, 0, "Le 05  à LFPO, Horaires UTC:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        const std::string text = CalculeSoleil(c.day, c.month, 0, 45, false, NightRule::sixDegrees, "LFPO");
        EXPECT_EQ(text.substr(0, text.find("\r\n")), c.firstLine);
    }
}

TEST(SunTimes, HtmlCellsOfTheYearlyTable) {
    const char* grey = "<TD style='text-align: center; background-color: rgb(180, 180, 180);'>";
    const char* yellow = "</TD><TD style='text-align: center; background-color: rgb(255, 204, 0);'>";
    const char* blueGrey = "</TD><TD style='text-align: center; background-color: rgb(180, 180, 190);'>";
    EXPECT_EQ(CalculeSoleil(15, 1, -2.35, 48.72, true, NightRule::sixDegrees, "LFPO"),
              std::string(grey) + "07:03" + yellow + "07:38" + yellow + "16:22" + blueGrey + "16:57</TD>");
    EXPECT_EQ(CalculeSoleil(15, 1, -2.35, 48.72, true, NightRule::fixedOffset, "LFPO"),
              std::string(grey) + "07:08" + yellow + "07:38" + yellow + "16:22" + blueGrey + "16:52</TD>");
    EXPECT_EQ(CalculeSoleil(21, 12, 0, 70, true, NightRule::fixedOffset, ""),
              std::string(grey) + "---" + yellow + "---" + yellow + "---" + blueGrey + "---</TD>");
}

// The poles and the dates out of range give defined times or "---", never a value that is not
// a number.
TEST(SunTimes, PolesAndOutOfRangeDatesStayDefined) {
    struct Case {
        int day, month;
        double westLongitudeDeg, latitudeDeg;
    };
    for (const Case& c : {Case{21, 6, 0, 90}, Case{21, 12, 0, 90}, Case{21, 6, 180, -90}, Case{20, 3, 0, 90},
                          Case{0, 0, 0, 45}, Case{31, 2, -180, 0}, Case{40, 15, 0, 45}}) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << " at " << c.latitudeDeg);
        const SunDayTimes t = sunDayTimes(c.day, c.month, c.westLongitudeDeg, c.latitudeDeg);
        for (const auto& time : {t.sunriseH, t.sunsetH, t.nightEndByOffsetH, t.nightStartByOffsetH,
                                 t.civilDawnH, t.civilDuskH}) {
            if (time) {
                EXPECT_TRUE(std::isfinite(*time));
            }
        }
        if (std::fabs(c.latitudeDeg) == 90) {
            EXPECT_FALSE(t.civilDawnH); // the sun's altitude does not change over the day
        }
    }
}

} // namespace
} // namespace orb
