// The pavement comparison of two cycles' runway lines.
#include "comparison/PavementComparison.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The parser is given a heading line first, as the bodies below hold only aerodrome and runway
// lines.
AerodromeIndex indexOf(const std::string& body) { return AerodromeIndex::parse("HEADER\r\n" + body); }

// A line opening with "li" starts an aerodrome, and the RW lines after it belong to that aerodrome
// until the next "li". The order in which the pieces are joined therefore decides whose runway
// each one is.
const std::string kLfxx = "liLFXXiaXXXcy2612noX@1Wal1'hoC lr5000poN48432400E002221100\r\n";
const std::string kLfyy = "liLFYYiaYYYcy2612noY@1Wal1'hoC lr5000poN48432400E002221100\r\n";

TEST(PavementComparison, EntriesAndChanges) {
    // Between the two cycles RW09 goes from 30 to 35, RW27L gains a final U, RW18 stays as it is
    // and RW36 is new.
    const AerodromeIndex a = indexOf(kLfxx + "RW09 1000X30poN48432400E002221100[090]sd0revtASPHALTpcn30/F/B/X/T\r\n" +
                                     "RW27L 1000X30poN48432400E002221100[270]sd0revtASPHALTpcn30/F/B/X/T\r\n" + kLfyy +
                                     "RW18 1000X30poN48432400E002221100[180]sd0revtGRASS\r\n");
    const AerodromeIndex b = indexOf(kLfxx + "RW09 1000X30poN48432400E002221100[090]sd0revtASPHALTpcn35/F/B/X/T\r\n" +
                                     "RW27L 1000X30poN48432400E002221100[270]sd0revtASPHALTpcn30/F/B/X/TU\r\n" + kLfyy +
                                     "RW18 1000X30poN48432400E002221100[180]sd0revtGRASS\r\n" +
                                     "RW36 1000X30poN48432400E002221100[360]sd0revtGRASS\r\n");
    // A null filter takes every aerodrome.
    const auto entriesA = pavementEntries(a, nullptr);
    ASSERT_EQ(entriesA.size(), 3u);
    EXPECT_EQ(entriesA[0], "LFXX : RW09 : 30/F/B/X/T");
    EXPECT_EQ(entriesA[1], "LFXX : RW27L : 30/F/B/X/T");
    // No "pcn": the text from the third character.
    EXPECT_EQ(entriesA[2], "LFYY : RW18 : 18 1000X30poN48432400E002221100[180]sd0revtGRASS");

    const auto r = comparePavement(entriesA, pavementEntries(b, nullptr));
    // A changed strength and one that only gained characters are listed on both sides.
    EXPECT_EQ(r.onlyInA, (std::vector<std::string>{"LFXX : RW09 : 30/F/B/X/T", "LFXX : RW27L : 30/F/B/X/T"}));
    // Three entries: the new forms of RW09 and RW27L, and RW36, which has no counterpart in the
    // first cycle.
    EXPECT_EQ(r.onlyInB.size(), 3u);
    // LFXX is named once for its two runways, and LFYY is named although it differs on the second
    // side only.
    EXPECT_EQ(r.codes, (std::vector<std::string>{"LFXX", "LFYY"}));
    EXPECT_EQ(entriesOf(r.onlyInB, "LFYY"), (std::vector<std::string>{"LFYY : RW36 : 36 1000X30poN48432400E002221100[360]sd0revtGRASS"}));

    // The filter acts while the entries are built, so LFXX never reaches the comparison. Both
    // sides need the same filter, or every entry of the unfiltered one would look changed.
    const std::unordered_set<std::string> manex{"LFYY"};
    EXPECT_EQ(comparePavement(pavementEntries(a, &manex), pavementEntries(b, &manex)).codes, (std::vector<std::string>{"LFYY"}));
}

} // namespace
} // namespace orb
