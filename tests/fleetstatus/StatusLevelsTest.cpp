/*
 * Checks the infrastructure level held for each aerodrome: one status text is parsed once, then
 * each case asks levelOf for a code and hands the answer, a level or nullopt, on to the caption.
 */
#include "fleetstatus/StatusLevels.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(StatusLevels, HighestLevelOfTheAerodromesRecord) {
    // LFPO carries PPV1 before PPV3 and must give 3, so neither the first tag nor the order
    // decides. LFPG's later PPV0 line leaves it at 3.
    const StatusLevels levels = StatusLevels::parse("LFPG|ST772-3|PPV3|O2|CI100\r\n"
                                                    "LFPO|PPV1|PPV3\r\n"
                                                    "EGLL|REMvoir LFPG|PPV2\r\n"
                                                    "LFRS|ST320-2\r\n"
                                                    "LFMN|ppv4\r\n"
                                                    "LFPG|PPV0\r\n"
                                                    "LFBO|PPV4"); // last line without line end
    const struct {
        const char* icao;
        std::optional<int> level;
        const char* caption;
    } cases[] = {{"LFPG", 3, "Infra:3"},
                 {"LFPO", 3, "Infra:3"},
                 {"EGLL", 2, "Infra:2"},
                 {"LFRS", std::nullopt, "Inconnu"},
                 {"LFMN", std::nullopt, "Inconnu"},
                 {"LFBO", 4, "Infra:4"},
                 {"KJFK", std::nullopt, "Inconnu"}};
    for (const auto& c : cases) {
        // LFRS has a line without a level and KJFK has no line: both come back as nullopt.
        EXPECT_EQ(levels.levelOf(c.icao), c.level) << c.icao;
        EXPECT_EQ(infrastructureCaption(levels.levelOf(c.icao)), c.caption) << c.icao;
    }
    EXPECT_EQ(statusFileName("2612"), "StatusPPV2612.txt");
}

} // namespace
} // namespace orb
