/*
 * Checks the comparison of two SSIM texts, which reports the station pairs and types found in the
 * newer one and not in the older one. Each test builds its texts with schedule(), passes the newer
 * one first, and looks at the rows, the summary sentence, the flights behind a row or the exported
 * text. A row such as "CDG NCE en 320" links the steps: scheduleDelta produces it and
 * deltaPairFlights takes it back to find the flights.
 */
#include "programme/ScheduleDelta.h"

#include "programme/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using test::LegSpec;
using test::ssimCarrier;
using test::ssimLeg;

// Gives a first line, a carrier record holding the creation date, then the legs. An empty
// firstLine stands for "1AIRLINE"; the validity end is fixed because these tests look at the
// creation date alone.
std::string schedule(std::string_view created, const std::vector<LegSpec>& legs, std::string_view firstLine = "") {
    std::string text = std::string(firstLine.empty() ? "1AIRLINE" : firstLine) + "\n" +
                       ssimCarrier("28MAR27", created) + "\n";
    for (const LegSpec& leg : legs) {
        text += ssimLeg(leg) + "\n";
    }
    return text;
}

// What counts as new is the ordered pair together with its type. Flight number, period and days
// play no part, and a pair that disappears gives no row. With grouping on, 318, 319, 321 and 32A
// are compared and shown as 320, so a change from 319 to 320 gives a row when ungrouped and none
// when grouped.
TEST(ScheduleDelta, NewPairsAndTypes) {
    struct Case {
        const char* name;
        std::vector<LegSpec> oldLegs;
        std::vector<LegSpec> newLegs;
        bool group;
        std::vector<std::string> rows;
    };
    const LegSpec cdgNce319{.from = "CDG", .to = "NCE", .type = "319"};
    const LegSpec cdgNce320{.from = "CDG", .to = "NCE", .type = "320"};
    const Case cases[] = {
        {"same files", {cdgNce320}, {cdgNce320}, false, {}},
        {"319 becomes 320", {cdgNce319}, {cdgNce320}, false, {"CDG NCE en 320"}},
        {"319 becomes 320, grouped", {cdgNce319}, {cdgNce320}, true, {}},
        {"grouped row shows 320", {}, {cdgNce319}, true, {"CDG NCE en 320"}},
        {"318, 321 and 32A are the 320 family, grouped", {{.from = "CDG", .to = "NCE", .type = "318"}},
         {{.from = "CDG", .to = "NCE", .type = "321"}, {.from = "CDG", .to = "NCE", .type = "32A"}}, true, {}},
        {"reverse pair is new", {cdgNce320}, {{.from = "NCE", .to = "CDG", .type = "320"}}, false, {"NCE CDG en 320"}},
        {"number, period, days alone", {cdgNce320},
         {{.number = "999", .first = "01JUN24", .days = "1 3 5 7", .from = "CDG", .to = "NCE", .type = "320"}}, false, {}},
        {"several flights, one row", {}, {cdgNce320, cdgNce320, {.number = "9", .from = "CDG", .to = "NCE", .type = "320"}},
         false, {"CDG NCE en 320"}},
        {"dropped pairs not reported", {cdgNce320, {.from = "CDG", .to = "JFK"}}, {cdgNce320}, false, {}},
    };
    for (const Case& c : cases) {
        // The newer text is the first argument. Swapping the two would report the dropped pairs
        // instead of the new ones.
        const ScheduleDelta d = scheduleDelta(schedule("05NOV26", c.newLegs), schedule("01OCT26", c.oldLegs), c.group);
        EXPECT_EQ(d.rows, c.rows) << c.name;
    }
}

TEST(ScheduleDelta, KeysComeFromFlightLegsOnly) {
    // A first line shaped like a leg's stations (a carrier title) never makes a pair, in either file.
    std::string title(200, ' ');
    // Offsets 36, 54 and 72 are columns 37, 55 and 73, where ssimLeg writes the two stations and
    // the type. Each replacement has the length of what it replaces, so the title stays at 200
    // characters.
    title.replace(0, 1, "2");
    title.replace(36, 3, "CDG");
    title.replace(54, 3, "JFK");
    title.replace(72, 3, "772");
    const ScheduleDelta d = scheduleDelta(schedule("05NOV26", {}, title), schedule("01OCT26", {}), false);
    EXPECT_TRUE(d.rows.empty());
    // Nor does a leg the leg reader refuses: a period running backwards, columns moved by two
    // bytes that the line rule reads as two characters ("İ" in UTF-8, C4 B0, which shows nothing).
    std::string moved = ssimLeg({.from = "CDG", .to = "NCE", .type = "320"});
    // One byte becomes two, so the record grows to 201 bytes and the type slides from columns
    // 73-75 to 74-76.
    moved.replace(9, 1, "\xC4\xB0");
    // The LAX leg starts on 26OCT24 and ends on 05MAY24. Were either faulty leg read, its pair
    // would be absent from the old text and would show up as a row.
    const std::string faulty =
        schedule("05NOV26", {{.first = "26OCT24", .last = "05MAY24", .to = "LAX"}}) + moved + "\n";
    EXPECT_TRUE(scheduleDelta(faulty, schedule("01OCT26", {}), false).rows.empty());
}

// The sentence has three forms, for no flight, one flight and several. An empty old text has no
// carrier record, so its date is given as "date inconnue" and both pairs count as new.
TEST(ScheduleDelta, SummaryQuotesEachFilesCarrierDate) {
    const LegSpec a{.from = "CDG", .to = "NCE"};
    const LegSpec b{.from = "CDG", .to = "LYS"};
    EXPECT_EQ(scheduleDelta(schedule("05NOV26", {a}), schedule("01OCT26", {a}), false).summary,
              "Pas de vol supplémentaire depuis le  01OCT26");
    EXPECT_EQ(scheduleDelta(schedule("05NOV26", {a}), schedule("01OCT26", {}), false).summary,
              "1 Vol présent au 05NOV26 qui n'était pas au programme du 01OCT26");
    EXPECT_EQ(scheduleDelta(schedule("05NOV26", {a, b}), "", false).summary,
              "2 Vols présents au 05NOV26 qui n'étaient pas au programme du date inconnue");
    // A filler line before the carrier record does not hide its date.
    EXPECT_EQ(scheduleCreationText("0000\n" + schedule("07NOV26", {})), "07NOV26");
}

// A grouped row says 320, yet the flights listed keep the type of their own leg, 319 and 32A. A
// period of a single day reads "Le" instead of "Du ... au". lastType and lastArrival hold the
// values of the last flight listed. Without grouping, no leg has exactly type 320 and the list is
// empty.
TEST(ScheduleDelta, FlightsOfARowShowTheirOwnTypes) {
    const std::string text =
        schedule("05NOV26", {{.number = "12", .first = "01NOV26", .last = "27MAR27", .days = "1 3 5 7", .from = "CDG",
                              .to = "NCE", .type = "319"},
                             {.number = "14", .first = "05NOV26", .last = "05NOV26", .from = "CDG", .to = "NCE", .type = "32A"}});
    const PairFlights f = deltaPairFlights(text, "CDG NCE en 320", true);
    ASSERT_EQ(f.rows.size(), 2u);
    EXPECT_EQ(f.rows[0], "ZQ   12 CDG->NCE Du 01NOV26 au 27MAR27 (Jours:1 3 5 7 ) en 319");
    EXPECT_EQ(f.rows[1], "ZQ   14 CDG->NCE Le 05NOV26 en 32A");
    EXPECT_EQ(f.lastType, "32A");
    EXPECT_EQ(f.lastArrival, "NCE");
    EXPECT_TRUE(deltaPairFlights(text, "CDG NCE en 320", false).rows.empty());
}

// The heading stands between the rows and the test's lines, and an empty line ends the text.
TEST(ScheduleDelta, ExportListsRowsThenHeadingThenTest) {
    EXPECT_EQ(deltaExportText({"CDG NCE en 320"}, {"Aucune anomalie."}),
              "CDG NCE en 320\r\n--- Vols causant des soucis --- :\r\nAucune anomalie.\r\n\r\n");
}

} // namespace
} // namespace orb
