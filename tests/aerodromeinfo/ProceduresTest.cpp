/*
 * Checks how coded approach entries become display names and runway items, and how the "ap", "st"
 * and "si" lines of a record become three pages with tab captions and colours. The naming
 * functions are tested alone first, then through readProcedures, which applies them to the
 * approach page; STAR and SID entries keep their text.
 */
#include "aerodromeinfo/Procedures.h"

#include "aerodromeinfo/DisplayColours.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(ApproachNames, RulesAppliedInTurn) {
    struct Case {
        const char* entry;
        const char* name;
        const char* runwayItem;
    };
    // The two results are built separately. The name replaces the leading letter by its wording
    // and keeps the suffix; the runway item drops the part from "-" on and puts the letter last,
    // so "R09-Y" gives "RNAV RNP 09-Y" and "09 R". A letter without a rule still gets a runway
    // item, and an empty entry leaves just the separating blank.
    const Case cases[] = {
        {"I27L", "ILS 27L", "27L A"},
        {"D27", "VOR-DME 27", "27 D"},
        {"D27-", "VOR-DME 27-", "27 D"},
        {"L09", "Localizer 09", "09 L"},
        {"R09-Y", "RNAV RNP 09-Y", "09 R"},
        {"R27D", "RNAV RNP 27D", "27D R"}, // ends in D: its D is kept
        {"P27", " GPS 27", "27 P"},
        {"V27", "VOR 27", "27 V"},
        {"V09D", "VOR 09D", "09D V"},
        {"N02-", "NDB 02-", "02 N"},
        {"N27D", "NDB 27D", "27D N"},
        {"H08L", "RNAV RNP (AR) 08L", "08L H"},
        {"Q12", "NDB+DME 12", "12 Q"},
        {"T30", "Tacan 30", "30 T"},
        {"X05", "LDA 05", "05 X"},
        {"B23", "Back CRS 23", "23 B"},
        {"G10", "IGS 10", "10 G"},
        {"M14", "MLS 14", "14 M"},
        {"J27R", "GLS 27R", "27R J"},
        {"RN27", "RN27", "N27 R"}, // R followed by N is not written out
        {"Z99", "Z99", "99 Z"},    // no rule: unchanged
        {"", "", " "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(approachDisplayName(c.entry), c.name) << c.entry;
        EXPECT_EQ(approachRunwayItem(c.entry), c.runwayItem) << c.entry;
    }
}

TEST(ApproachNames, EntryCutAtTwoBlanks) {
    // The cut falls after the first of the two blanks, so one trailing blank stays and is carried
    // into the display name.
    EXPECT_EQ(cutApproachEntry("R27L  OLD"), "R27L ");
    EXPECT_EQ(cutApproachEntry("R27L OLD"), "R27L OLD");
    EXPECT_EQ(approachDisplayName(cutApproachEntry("I27L  X")), "ILS 27L ");
}

TEST(ProcedurePages, PagesTabsAndPageToOpen) {
    // Pages are numbered approaches 0, STARs 1, SIDs 2, whatever the order of the lines: here "si"
    // comes before "st".
    const ProcedurePages p = readProcedures("liLFXX\r\napI27L|D09-|\r\nsiSID1A|  |SID2B|\r\nstSTAR1A|\r\n");
    EXPECT_EQ(p.pages[0].entries, (std::vector<std::string>{"ILS 27L", "VOR-DME 09-"}));
    // These codes run parallel to the entries of page 0 and are made from the raw entry: "D09-" is
    // listed as "VOR-DME 09-" but coded "09 D".
    EXPECT_EQ(p.approachRunwayCodes, (std::vector<std::string>{"27L A", "09 D"}));
    EXPECT_EQ(p.pages[1].entries, (std::vector<std::string>{"STAR1A"}));
    EXPECT_EQ(p.pages[2].entries, (std::vector<std::string>{"SID1A", "SID2B"})); // blank entry left out
    EXPECT_EQ(p.pages[0].tabCaption, "Appr:\r\n(2)");
    EXPECT_EQ(p.pages[1].tabCaption, "STARs: \r\n(1)");
    EXPECT_EQ(p.pages[2].tabCaption, "SIDs: \r\n(2)");
    EXPECT_TRUE(p.any());
    EXPECT_EQ(p.firstPageWithEntries(), 0);

    EXPECT_EQ(readProcedures("liLFXX\r\nstSTAR1A|\r\n").firstPageWithEntries(), 1);
    EXPECT_EQ(readProcedures("liLFXX\r\nsiSID1A|\r\n").firstPageWithEntries(), 2);
    const ProcedurePages none = readProcedures("liLFXX\r\nRW09 1000X30\r\n");
    EXPECT_FALSE(none.any());
    // With no entries the page to open is -1, which is not a valid index into pages, so any() or
    // the sign has to be checked first.
    EXPECT_EQ(none.firstPageWithEntries(), -1);
    EXPECT_EQ(none.pages[0].tabCaption, "Appr:\r\n(0)");
    // The text after the last "|" is not an entry; a line without "|" has none.
    EXPECT_TRUE(readProcedures("liLFXX\r\nstSTAR1A\r\n").pages[1].entries.empty());
}

TEST(ProcedurePages, TabTurnsRedAbove149Entries) {
    // The two counts sit on either side of the limit: 149 stays white, 150 turns red. The colour
    // belongs to the page that is too full, so the empty approach tab stays white in both rounds.
    for (const std::size_t count : {std::size_t{149}, std::size_t{150}}) {
        std::string record = "liLFXX\r\nsi";
        for (std::size_t i = 0; i < count; ++i) {
            record += "SID" + std::to_string(i) + "|";
        }
        record += "\r\n";
        const ProcedurePages p = readProcedures(record);
        ASSERT_EQ(p.pages[2].entries.size(), count);
        EXPECT_EQ(p.pages[2].tabBackColour, count > 149 ? colour::kRed : colour::kWhite) << count;
        EXPECT_EQ(p.pages[0].tabBackColour, colour::kWhite);
    }
}

} // namespace
} // namespace orb
