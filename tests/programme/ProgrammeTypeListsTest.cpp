#include "programme/ProgrammeTypeLists.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

constexpr std::size_t kDest = 0, k12 = 1, k34 = 2, k5 = 3;

TEST(ProgrammeTypeLists, EachCodeInItsHighestRoleOncePerType) {
    // Fields: 0 station, 1 IATA, 2-13 alternates, 14 count, 15 type...
    const ProgrammeFile file = ProgrammeFile::parse(
        "Destination;p;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types avion;;;;;;\r\n"
        "KJFK;JFK;KEWR;KBOS;KPHL;LFPG;;;;;;;;;1;77W;;;;;;\r\n"
        "LFPG;CDG;LFPO;;;;EGLL;;;;;;;;1;77W;;;;;;\r\n"
        "EGLL;LHR;LFPG;;KEWR;;;;;;;;E12;E13;1;77W;;;;;;\r\n"
        "KJFK;JFK;;;;;;;;;;;;;1;32A;;;;;;\r\n"
        "KJF;JFK;;;;;;;;;;;;;1;320;;;;;;\r\n"
        "LFMN;NCE;;;;;;;;;;;;;1;x;;;;321;;\r\n"
        "LFLL;LYS;;;;;;;;;;;;;1;77w;;;;;320;\r\n"
        "\r\n");
    const ProgrammeTypeLists lists = programmeTypeLists(file);
    EXPECT_EQ(lists[0][kDest], "EGLL\r\nKJFK\r\nLFPG\r\n");
    EXPECT_EQ(lists[0][k12], "KBOS\r\nKEWR\r\nLFPO\r\n"); // KEWR is also a 3-4 of EGLL
    EXPECT_EQ(lists[0][k34], "KPHL\r\n");                // LFPG is a destination
    EXPECT_EQ(lists[0][k5], "");                         // fields 12 and 13 are not read
    EXPECT_EQ(lists[7][kDest], "KJF\r\n");               // 32A adds nothing
    EXPECT_EQ(lists[8][kDest], "LFMN\r\n");              // type in field 19
    EXPECT_EQ(lists[4][kDest], "");
    EXPECT_EQ(lists, programmeTypeLists(file));
}

// The count is the number of CR LF line ends of the list "GO" leaves.
TEST(ProgrammeTypeLists, GoReplacesOrAddsAndCountsTheLineEnds) {
    const std::string chosen = "EGLL\r\nLFPG\r\n";
    const std::string none;
    const struct {
        std::string old;
        const std::string* chosen;
        bool add;
        std::string text;
        int count;
    } cases[] = {
        {"X\r\n", &chosen, false, chosen, 2},
        {"LFPG", &chosen, true, "LFPG\r\nEGLL\r\n", 2},
        // The same list added again: no code, one empty line, and the count grows by one.
        {chosen, &chosen, true, chosen + "\r\n", 3},
        {"", &chosen, true, chosen, 2},
        {"KLFPGX\r\n", &chosen, true, "KLFPGX\r\n\r\nEGLL\r\n", 3},
        {"X\r\n", &none, false, "", 0},
        // No role chosen: the list stays, or gets one empty line with "Ajouter".
        {"A\r\nB\r\n", nullptr, false, "A\r\nB\r\n", 2},
        {"A\r\nB", nullptr, false, "A\r\nB", 1},
        {"A\r\nB\r\n", nullptr, true, "A\r\nB\r\n\r\n", 3},
        {"", nullptr, false, "", 0},
    };
    for (const auto& c : cases) {
        const WorkingList out = applyProgrammeList(c.old, c.chosen, c.add);
        EXPECT_EQ(out.text, c.text) << c.old;
        EXPECT_EQ(out.count, c.count) << c.old;
    }
    EXPECT_EQ(typeSlotOf(""), 0u);
    EXPECT_EQ(typeSlotOf("3"), 3u);
    EXPECT_EQ(typeSlotOf("12"), 12u);
}

} // namespace
} // namespace orb
