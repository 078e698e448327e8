/*
 * Turns the status codes of an aerodrome into the text, colour and suffix shown for a fleet type,
 * first for one type, then for a group of related types, then for whole tables. A lookup in the
 * status index gives a record, or null when the aerodrome is unknown, and the functions accept
 * both. The tables take each FMS category of the requested type and show, for each aerodrome, the
 * best status among the family's members, naming the member when it is not the main type.
 */
#include "fleetstatus/FmsFleetStatus.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

constexpr auto Colour = StatusTableMode::Colour;
constexpr auto Level = StatusTableMode::Level;

// Wraps the given fields in a single record for LFPG, the code the tests then look up.
StatusFileIndex statusOf(const std::string& line) { return StatusFileIndex::parse("LFPG|" + line + "\r\n"); }

TEST(FmsFleetStatus, StatusOfOneTypeInBothModes) {
    const struct {
        const char* line;
        const char* type;
        const char* colour;
        const char* level;
        const char* suffix;
    } cases[] = {
        {"ST320-R", "320", "RGB(50,100,255)", ";3 RCF", "-RCF"},
        {"ST320-E", "320", "RGB(255,255,0)", ";2 ERA", "-ERA"},
        {"ST320-X", "320", "RGB(153,51,0)", ";?", ""},
        {"ST320-1|ST320-3", "320", "RGB(50,100,255)", ";3", ""}, // the later code in the order wins
        {"ST320-0", "320", "RGB(255,0,0)", ";0", ""},
        {"ST320-1", "321", "RGB(153,51,0)", ";?", ""},
        {"ST744-2", "744", "RGB(255,255,0)", ";2", ""}, // the 744 has its own key
        {"ST744-2| -1", "KIVO", "RGB(153,51,0)", ";?", ""}, // no key: never a blank-key match
    };
    for (const auto& c : cases) {
        const StatusFileIndex index = statusOf(c.line);
        const TypeStatus colour = fleetStatusOfType(index.find("LFPG"), c.type, Colour);
        const TypeStatus level = fleetStatusOfType(index.find("LFPG"), c.type, Level);
        EXPECT_EQ(colour.text, c.colour) << c.line;
        EXPECT_EQ(level.text, c.level) << c.line;
        EXPECT_EQ(colour.suffix, c.suffix) << c.line;
    }
    // An aerodrome without a record is shown as unknown, like a record without the type's key.
    EXPECT_EQ(fleetStatusOfType(nullptr, "320", Level).text, ";?");
}

TEST(FmsFleetStatus, GroupStatusesArePairedWithTheirKeys) {
    const StatusFileIndex index = statusOf("ST772-2|ST77F-0|ST320-1");
    const StatusRecord* record = index.find("LFPG");
    // Asking for one member returns the whole group, so 773 also brings the 772 and the 77F.
    const auto b777 = fleetGroupStatuses(record, "773");
    ASSERT_TRUE(b777);
    // The entries are read by index below, so a wrong size has to end the test first.
    ASSERT_EQ(b777->size(), 3u);
    // The 773 holds no status: it stays in its place, and the 77F keeps its own.
    EXPECT_EQ((*b777)[0].key, "ST772");
    EXPECT_EQ((*b777)[0].code, StatusCode::Alternate);
    EXPECT_EQ((*b777)[1].key, "ST773");
    EXPECT_FALSE((*b777)[1].code);
    EXPECT_EQ((*b777)[2].key, "ST77F");
    EXPECT_EQ((*b777)[2].code, StatusCode::Emergency);
    // Members without a status are still listed: the record has only ST320, yet four entries come
    // back.
    EXPECT_EQ(fleetGroupStatuses(record, "320")->size(), 4u);
    // A type outside any group gives an empty list, whereas a missing record gives no list at all.
    // Callers can tell the two apart.
    EXPECT_TRUE(fleetGroupStatuses(record, "AMM")->empty());
    EXPECT_FALSE(fleetGroupStatuses(nullptr, "320"));
    EXPECT_EQ(memberStatusLabel(StatusCode::Rcf).backColour, 12632064);
    EXPECT_EQ(memberStatusLabel(StatusCode::Rcf).captionEnd, " RCF");
    EXPECT_EQ(memberStatusLabel(std::nullopt).backColour, 16777215);
}

// Writes each cell as status|code, then >member when another member supplied the status, then the
// suffix, so a whole column can be compared as one string.
std::string rowsOf(const StatusColumn& column) {
    std::string out;
    for (const StatusCell& cell : column.cells) {
        out += cell.status + "|" + cell.code + (cell.member.empty() ? "" : ">" + cell.member) + cell.suffix + "\n";
    }
    return out;
}

TEST(FmsFleetStatus, TablesRankTheFamilyMembers) {
    // LFPG's best member is the 319 with 3, so the 320 row names A319. At LFPO the 318 only equals
    // the 320's 2, and a tie stays with the main type, so no member is named.
    const StatusFileIndex index = StatusFileIndex::parse("LFPG|ST320-1|ST318-2|ST319-3|ST321-0\r\n"
                                                         "LFPO|ST320-2|ST318-2|ST319-1|ST321-0\r\n"
                                                         "LFML|ST340-R|ST330-0\r\n"
                                                         "LFBO|ST772-3|ST77F-R\r\n"
                                                         "LFLL|ST340-1|ST330-E\r\n");
    const std::vector<FmsCategory> categories = {{"320-All", {"LFPG", "LFPO", "EGLL"}, {}, false},
                                                 {"340-All", {"LFML", "LFLL"}, {}, false},
                                                 {"772-Des", {"LFBO"}, {}, false},
                                                 {"350-Desti", {"LFPG"}, {}, false}};
    // The category field is the position in the list above, which is also the key of the returned
    // map.
    const struct {
        const char* type;
        StatusTableMode mode;
        int category;
        const char* rows;
    } cases[] = {
        {"320", Level, 0, "|320-All\n;3|LFPG>A319\n;2|LFPO\n;?|EGLL\n"},
        {"320", Colour, 0,
         "RGB(205,205,205)|320-All\nRGB(50,100,255)|LFPG>A319\nRGB(255,255,0)|LFPO\nRGB(153,51,0)|EGLL\n"},
        // The 340 row takes the suffix of the 330 lookup only; an ERA 330 (rank 2) beats a 1.
        {"340", Colour, 1, "RGB(205,205,205)|340-All\nRGB(50,100,255)|LFML\nRGB(255,255,0)|LFLL>A330-ERA\n"},
        {"340", Level, 1, "|340-All\n;3 RCF|LFML\n;2 ERA|LFLL>A330-ERA\n"},
        // RCF ranks as 3: the 77F does not outrank the 772, yet its suffix is joined.
        {"772", Level, 2, "|772-Des\n;3|LFBO-RCF\n"},
        {"350", Colour, 3, "RGB(205,205,205)|350-Desti\n"},
    };
    for (const auto& c : cases) {
        const auto tables = buildStatusTables(categories, &index, c.type, c.mode);
        ASSERT_TRUE(tables);
        // Checked first because at would throw on a missing key.
        ASSERT_EQ(tables->count(c.category), 1u) << c.type;
        EXPECT_EQ(rowsOf(tables->at(c.category)), c.rows) << c.type;
    }
    // Only categories of the requested type get a table, here 320-All alone.
    EXPECT_EQ(buildStatusTables(categories, &index, "320", Level)->size(), 1u);
    EXPECT_EQ(buildStatusTables(categories, &index, "", Level)->size(), 4u); // every category, headings
    // Without a status index there are no tables at all, which differs from an index that lacks
    // the aerodrome: EGLL above still gets its row with a question mark.
    EXPECT_FALSE(buildStatusTables(categories, nullptr, "320", Level));
}

} // namespace
} // namespace orb
