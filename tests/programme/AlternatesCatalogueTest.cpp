/*
 * Runs small catalogue texts through parseAlternatesCatalogue and then through the views built on
 * the result: types per destination, planned alternates of a destination and type, and the reverse
 * list of destinations an alternate serves. Parsing sorts trouble into two lists: short lines are
 * skipped, while lines with a missing or unreadable distance stay in use with no distance. The
 * views take the parsed catalogue as their input, so what the parser keeps decides what they can
 * show.
 */
#include "programme/AlternatesCatalogue.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// Line numbers count from 1 with the header included, so the two-field line is number 8. The
// second LFOB line repeats the first on purpose, and the blank line at the end must not be
// reported as short.
const char* kCatalogue = "Destination;Oper;Type;Alternate;Name;Distance\r\n"
                         "LFPG;ZQ;A320;LFPO;x;123.45\r\n"
                         "LFPG;ZQ;A320;LFOB;x;8.2\r\n"
                         "LFPG;ZQ;A320;EGLL;x;1500\r\n"
                         "LFPG;ZQ;B772;LFPO;x;122.5\r\n"
                         "LFPG;ZQ;A310;LFLL;x;200\r\n"
                         "LFMN;ZQ;A320;LFPO;x;400\r\n"
                         "LFMN;ZQ\r\n"
                         "LFPG;ZQ;A320;LFOB;x;8.2\r\n"
                         "\r\n";

// Stands in for the IATA lookup; a code it does not know gives an empty string, not an error.
std::string iataOf(std::string_view icao) { return icao == "LFPG" ? "CDG" : icao == "LFMN" ? "NCE" : ""; }

TEST(AlternatesCatalogue, LoadListsDestinationsAndAlternatesOnceAndReportsShortLines) {
    const AlternatesCatalogue c = parseAlternatesCatalogue(kCatalogue);
    EXPECT_EQ(c.destinations, (std::vector<std::string>{"LFPG", "LFMN"}));
    // First appearance in the file sets the order, and LFPO and LFOB come once although several
    // lines name them.
    EXPECT_EQ(c.alternates, (std::vector<std::string>{"LFPO", "LFOB", "EGLL", "LFLL"}));
    ASSERT_EQ(c.skipped.size(), 1u);
    EXPECT_EQ(c.skipped[0].lineNumber, 8u);
    EXPECT_TRUE(c.isDestination("LFMN"));
    // The header's first word must not end up as a destination.
    EXPECT_FALSE(c.isDestination("Dest"));
}

TEST(AlternatesCatalogue, CodesComeFromTheirFieldsAndTheLastLineNeedsNoLineEnd) {
    const AlternatesCatalogue c = parseAlternatesCatalogue("Dest;Op;Type;Alt;Name;Nm\n"
                                                           ";ZQ;B772;LFPO;x;13\n"     // no destination
                                                           "LFPGX;ZQ;A320;;x;7\n"     // a long code, no alternate
                                                           "LFMN;ZQ;A320;LFML;x;12.5"); // no line end
    // All three lines have enough fields, so an empty code does not drop a line; it only stays out
    // of the destination and alternate lists.
    ASSERT_EQ(c.lines.size(), 3u);
    EXPECT_EQ(c.lines[0].destination, "");
    // Codes are cut to four characters: LFPGX becomes LFPG.
    EXPECT_EQ(c.lines[1].destination, "LFPG");
    EXPECT_EQ(c.lines[2].alternate, "LFML");
    EXPECT_EQ(c.lines[2].distanceNm, 12.5);
    EXPECT_EQ(c.destinations, (std::vector<std::string>{"LFPG", "LFMN"}));
    EXPECT_EQ(c.alternates, (std::vector<std::string>{"LFPO", "LFML"}));
}

TEST(AlternatesCatalogue, ALineWithoutAReadableDistanceIsKeptWithAnUnknownDistanceAndNamed) {
    struct Case {
        const char* distance;
        const char* reason;
    };
    // A readable distance is digits, with an optional point that needs digits on both sides.
    // Signs, exponents and decimal commas are refused, and so is a value above 10800, while 10800
    // itself passes below. An empty field gets its own reason, as there is no text to quote.
    const Case cases[] = {
        {"-12.5", "distance «-12.5» illisible"}, {"1e9", "distance «1e9» illisible"},
        {"abc", "distance «abc» illisible"},     {"12,5", "distance «12,5» illisible"},
        {"12.", "distance «12.» illisible"},     {".5", "distance «.5» illisible"},
        {"+12", "distance «+12» illisible"},     {"10800.5", "distance «10800.5» illisible"},
        {"", "distance absente"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const AlternatesCatalogue cat = parseAlternatesCatalogue(std::string("Dest;Op;Type;Alt;Name;Nm\n"
                                                                             "LFPG;ZQ;A320;LFPO;x;14\n"
                                                                             "LFPG;ZQ;A320;LFOB;x;") +
                                                                 c.distance + "\nLFPG;ZQ\n");
        ASSERT_EQ(cat.unknownDistances.size(), 1u);
        EXPECT_EQ(cat.unknownDistances[0].lineNumber, 3u);
        EXPECT_EQ(cat.unknownDistances[0].reason, c.reason);
        ASSERT_EQ(cat.skipped.size(), 1u); // the short line alone is left out
        EXPECT_EQ(cat.skipped[0].lineNumber, 4u);
        EXPECT_EQ(cat.alternates, (std::vector<std::string>{"LFPO", "LFOB"}));
        // Listed after the known distances, with "?" for its distance, and no part of the range.
        const auto listed = plannedAlternates(cat, "LFPG", "A320");
        ASSERT_EQ(listed.size(), 2u);
        EXPECT_EQ(plannedAlternateRow(listed[0], "Orly"), "LFPO Orly (14Nm)");
        EXPECT_EQ(plannedAlternateRow(listed[1], "Le Bourget"), "LFOB Le Bourget (?Nm)");
        EXPECT_EQ(listed[1].distanceNm, std::nullopt);
        // The unknown distance does not count as 0 or spoil the maximum: 14 from the other row
        // remains.
        EXPECT_EQ(alternatesRangeNm(listed), 14);
        // The reverse view asks only whether a line names the alternate, so a line without a
        // distance still brings in its destination.
        const auto served = destinationsServedBy(cat, "LFOB", false, iataOf);
        ASSERT_EQ(served.size(), 1u);
        EXPECT_EQ(served[0].text, "LFPG (CDG)");
    }
    EXPECT_EQ(catalogueDistance(" 8.25"), std::nullopt); // the reader trims before asking
    EXPECT_EQ(catalogueDistance("8.25"), 8.25);
    EXPECT_EQ(catalogueDistance("10800"), 10800.0);
    // Four fields and a trailing blank: the reader trims the distance, a missing one is named.
    const AlternatesCatalogue trimmed = parseAlternatesCatalogue("h\nLFPG;ZQ;A320;LFPO;x; 14 \nLFPG;ZQ;A320;LFOB\n");
    ASSERT_EQ(trimmed.lines.size(), 2u);
    EXPECT_EQ(trimmed.lines[0].distanceNm, 14);
    // A line that ends after the alternate is long enough to keep; only its distance is missing.
    EXPECT_EQ(trimmed.lines[1].distanceNm, std::nullopt);
    EXPECT_TRUE(trimmed.skipped.empty());
    ASSERT_EQ(trimmed.unknownDistances.size(), 1u);
    EXPECT_EQ(trimmed.unknownDistances[0].reason, "distance absente");
    // Several unknown distances keep their file order after the known ones.
    const auto order = plannedAlternates(
        parseAlternatesCatalogue("h\nA;;T;X1;;\nA;;T;X2;;50\nA;;T;X3;;abc\nA;;T;X4;;5\n"), "A", "T");
    std::vector<std::string> codes;
    for (const auto& a : order) {
        codes.push_back(a.code);
    }
    // The distances compare as numbers, so 5 (X4) comes before 50 (X2). X1 has an empty distance
    // and X3 an unreadable one, yet both rank alike and stay in file order.
    EXPECT_EQ(codes, (std::vector<std::string>{"X4", "X2", "X1", "X3"}));
}

TEST(AlternatesCatalogue, TypesSortedWithoutA310AndB747) {
    const AlternatesCatalogue c = parseAlternatesCatalogue(kCatalogue);
    // LFPG also has an A310 line, which this list leaves out although the parser kept it.
    EXPECT_EQ(catalogueTypes(c, "LFPG"), (std::vector<std::string>{"A320", "B772"}));
    EXPECT_TRUE(catalogueTypes(c, "KJFK").empty());
}

TEST(AlternatesCatalogue, AlternatesNearestFirstRoundedHalfEven) {
    const AlternatesCatalogue c = parseAlternatesCatalogue(kCatalogue);
    // Sorted by distance: 8.2 twice, 123.45, 1500. The repeated file line gives two rows, since
    // only the code lists of the catalogue remove duplicates.
    const auto a320 = plannedAlternates(c, "LFPG", "A320");
    std::vector<std::string> rows;
    for (const auto& a : a320) {
        rows.push_back(plannedAlternateRow(a, "N"));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"LFOB N (8Nm)", "LFOB N (8Nm)", "LFPO N (123Nm)", "EGLL N (1500Nm)"}));
    // The range is the largest rounded distance of the list.
    EXPECT_EQ(alternatesRangeNm(a320), 1500);
    EXPECT_EQ(plannedAlternates(c, "LFPG", "B772").at(0).roundedNm, 122); // 122.5 goes to the even 122
    // No line has this type, and an empty list gives a range of 1 instead of 0.
    EXPECT_EQ(alternatesRangeNm(plannedAlternates(c, "LFPG", "A330")), 1);
}

TEST(AlternatesCatalogue, ReverseViewWithAndWithoutTypes) {
    const AlternatesCatalogue c = parseAlternatesCatalogue(kCatalogue);
    std::vector<std::string> plain;
    // LFPO stands on three lines, two of them for LFPG with different types. Without types those
    // two merge into one entry; with types each destination and type pair has its own.
    for (const auto& r : destinationsServedBy(c, "LFPO", false, iataOf)) {
        plain.push_back(r.text);
    }
    EXPECT_EQ(plain, (std::vector<std::string>{"LFPG (CDG)", "LFMN (NCE)"}));
    const auto typed = destinationsServedBy(c, "LFPO", true, iataOf);
    ASSERT_EQ(typed.size(), 3u);
    // With the type asked for, the text has no blanks; the plain form puts one before the bracket.
    EXPECT_EQ(typed[1].text, "LFPG(CDG)B772");
    EXPECT_EQ(typed[1].type, "B772");
    // Without IATA code the type stays a field of its own.
    const auto unknown = destinationsServedBy(c, "LFPO", true, [](std::string_view) { return std::string(); });
    // The brackets stay even when empty, so callers should take the code and type from their
    // fields and not cut them out of the text.
    EXPECT_EQ(unknown[0].text, "LFPG()A320");
    EXPECT_EQ(unknown[0].destination, "LFPG");
    EXPECT_EQ(unknown[0].type, "A320");
    EXPECT_TRUE(destinationsServedBy(c, "KJFK", false, iataOf).empty());
}

} // namespace
} // namespace orb
