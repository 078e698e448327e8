#include "fleetstatus/AdequateAerodromes.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

std::vector<std::string> filtered(std::vector<std::string> codes, std::string_view status, bool firstIsCentre = true) {
    keepAdequate(codes, adequateAerodromes(StatusFileIndex::parse(status)), firstIsCentre,
                 [](const std::string& code) { return code; });
    return codes;
}

// Levels 1 to 4 stay (a destination with night stop is adequate too); the record is found by its
// key, and the last line counts without its line end.
TEST(AdequateAerodromes, KeepsTheFirstEntryAndTheLevelsOneToFour) {
    const char* status = "LFPG|CDG|PPV0\r\n"
                         "LFPO|ORY|ST773-1|PPV2\r\n"
                         "LFPB|---|PPV0\r\n"
                         "LFOA|---|PPV4\r\n"
                         "EGLL|LHR|PPV1|REMPPV3 en travaux\r\n"
                         "LFRS|NTE|PPV0|REMvoir LFMN|PPV2\r\n"
                         "EDDF|FRA|PPV3"; // the last line counts without its line end
    EXPECT_EQ(filtered({"LFPG", "LFPO", "LFPB", "LFOA", "EGLL", "EDDF", "KJFK", "LFMN"}, status),
              (std::vector<std::string>{"LFPG", "LFPO", "LFOA", "EGLL", "EDDF"}));
    // The first entry stays whatever its status; an empty or one-entry list is left alone.
    EXPECT_EQ(filtered({"LFPB", "LFPB", "LFPO"}, status), (std::vector<std::string>{"LFPB", "LFPO"}));
    EXPECT_EQ(filtered({"KJFK"}, status), std::vector<std::string>{"KJFK"});
    EXPECT_EQ(filtered({}, status), std::vector<std::string>{});
    // Without the centre at its head (a quadrant, a typed point), the first entry is tested too.
    EXPECT_EQ(filtered({"LFPB", "LFPO", "KJFK", "LFOA"}, status, false), (std::vector<std::string>{"LFPO", "LFOA"}));
    EXPECT_EQ(filtered({"KJFK"}, status, false), std::vector<std::string>{});
    // Lines ended by LF alone read the same.
    EXPECT_EQ(filtered({"LFPG", "LFPO", "LFOA"}, "LFPO|ORY|PPV2\nLFOA|---|PPV4\n"),
              (std::vector<std::string>{"LFPG", "LFPO", "LFOA"}));
}

TEST(AdequateAerodromes, CorridorStatusTestPerFleetBox) {
    const StatusFileIndex index = StatusFileIndex::parse("LFPG|ST318-0|ST319-1|ST320-0|ST321-0|PPV4\r\n"
                                                         "LFPO|ST318-0|ST319-R|ST320-0|ST321-0\r\n"
                                                         "LFBO|ST318-0|ST321-2\r\n"
                                                         "LFML|ST787-X|ST772-E|ST380-3|PPV0\r\n"
                                                         "LFMN|ST787-E|REMvoir LFLL|ST330-1\r\n"
                                                         "LFLL|ST340-0");
    const struct {
        const char* icao;
        int mode;
        bool positive;
    } cases[] = {{"LFPG", 0, true},  {"KJFK", 0, true},  {"KJFK", 2, false}, {"LFPG", 2, true},
                 {"LFML", 2, false}, {"LFPG", 3, true},  {"LFPO", 3, true},  {"LFBO", 3, true},
                 {"LFML", 3, false}, {"LFML", 4, false}, {"LFMN", 4, true},  {"LFML", 11, true},
                 {"LFML", 8, true},  {"LFLL", 9, false}, {"LFLL", 10, false}, {"LFMN", 9, true},
                 {"LFPG", 1, false}, {"LFPG", 5, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(StatutPPVPositif(&index, c.icao, c.mode), c.positive) << c.icao << " mode " << c.mode;
    }
    EXPECT_TRUE(StatutPPVPositif(nullptr, "LFPG", 0));
    EXPECT_FALSE(StatutPPVPositif(nullptr, "LFPG", 2));
}

} // namespace
} // namespace orb
