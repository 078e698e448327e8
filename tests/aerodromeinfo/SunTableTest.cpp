/*
 * Checks the yearly sun table, an HTML page with one row per date, a header naming the aerodrome,
 * and notes on the night rule in use. The tests search the finished page for exact fragments, so
 * letter case, quotes and spacing of the markup are part of what they hold fixed.
 */
#include "aerodromeinfo/SunTable.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Counts matches that may overlap, since the search resumes one character after the last hit.
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

TEST(SunTable, OneRowPerValidDateOfTheYear) {
    const SunTableHeader header{"LFPO", "ORY", " Paris-orly"};
    const std::string common = yearlySunTable(header, 2026, 48.72, 2.35, NightRule::sixDegrees);
    const std::string leap = yearlySunTable(header, 2028, 48.72, 2.35, NightRule::sixDegrees);
    // This fragment occurs once per row: the date cell closes with a lower-case td, while the time
    // cells close in capitals. Counting it therefore counts the dates.
    EXPECT_EQ(count(common, "</td><TD style"), 365);
    EXPECT_EQ(count(leap, "</td><TD style"), 366);
    EXPECT_EQ(count(common, ">29 Février</td>"), 0);
    EXPECT_EQ(count(leap, ">29 Février</td>"), 1);
    EXPECT_EQ(count(common, ">31 Avril</td>"), 0);
    EXPECT_EQ(count(common, ">31 Décembre</td>"), 1);
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(common.rfind("<meta charset=\"windows-1252\"><Table border = 1 width = 60%>", 0), 0u);
    EXPECT_TRUE(common.ends_with("</TR></Table>\r\n"));
    EXPECT_NE(common.find(">2026</td>"), std::string::npos);
}

// The row of 15 January at 48.72° N, 2.35° E: end of night 07:03, sunrise 07:38, sunset 16:22,
// start of night 16:57 by the 6° rule.
TEST(SunTable, GoldenRowAndHeader) {
    const std::string page =
        yearlySunTable({"LFPO", "ORY", " Paris <&> \"Orly\""}, 2026, 48.72, 2.35, NightRule::sixDegrees);
    const std::string row = "<TR><TD style='text-align: center; background-color: rgb(250, 250, 240);'>15 Janvier</td>"
                            "<TD style='text-align: center; background-color: rgb(180, 180, 180);'>07:03"
                            "</TD><TD style='text-align: center; background-color: rgb(255, 204, 0);'>07:38"
                            "</TD><TD style='text-align: center; background-color: rgb(255, 204, 0);'>16:22"
                            "</TD><TD style='text-align: center; background-color: rgb(180, 180, 190);'>16:57</TD></TR>";
    EXPECT_NE(page.find(row), std::string::npos);
    // The header text is escaped for HTML. The two blanks after (ORY) are the separator and the
    // leading blank of the name, which is kept.
    EXPECT_NE(page.find("colspan='5'>Horaires UTC du Soleil pour LFPO (ORY)  Paris &lt;&amp;&gt; &quot;Orly&quot;</td>"),
              std::string::npos);
    // Once for the end of night and once for its start.
    EXPECT_EQ(count(page, "(6 Degr&eacute;s sous horizon)"), 2);
}

// The offset depends on the distance from the equator, with 30° itself still on the 15-minute
// side; 30.0001 already gives 30 minutes.
TEST(SunTable, OffsetRuleNotesFollowTheLatitude) {
    const struct {
        double lat;
        const char* minutes;
    } cases[] = {{30.0, "15"}, {-30.0, "15"}, {30.0001, "30"}, {48.7, "30"}, {0.0, "15"}};
    for (const auto& c : cases) {
        const std::string page = yearlySunTable({"XXXX", "", ""}, 2026, c.lat, 0, NightRule::fixedOffset);
        EXPECT_NE(page.find(std::string("(") + c.minutes + " minutes avant lever)"), std::string::npos) << c.lat;
        EXPECT_NE(page.find(std::string("(") + c.minutes + " minutes après coucher)"), std::string::npos) << c.lat;
    }
}

} // namespace
} // namespace orb
