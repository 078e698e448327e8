#include "fleetstatus/AdequateAerodromes.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

std::vector<std::string> filtered(std::vector<std::string> codes, std::string_view status) {
    keepAdequate(codes, adequateAerodromes(status), [](const std::string& code) { return code; });
    return codes;
}

TEST(AdequateAerodromes, KeepsTheFirstEntryAndTheLevelsOneToThree) {
    const char* status = "LFPG|CDG|PPV0\r\n"
                         "LFPO|ORY|ST773-1|PPV2\r\n"
                         "LFPB|---|PPV0\r\n"
                         "LFOA|---|PPV4\r\n"
                         "EGLL|LHR|PPV1|REMPPV3 en travaux\r\n"
                         "EDDF|FRA|PPV3"; // the last line counts without its line end
    EXPECT_EQ(filtered({"LFPG", "LFPO", "LFPB", "LFOA", "EGLL", "EDDF", "KJFK"}, status),
              (std::vector<std::string>{"LFPG", "LFPO", "EGLL", "EDDF"}));
    // The first entry stays whatever its status; an empty or one-entry list is left alone.
    EXPECT_EQ(filtered({"LFPB", "LFPB", "LFPO"}, status), (std::vector<std::string>{"LFPB", "LFPO"}));
    EXPECT_EQ(filtered({"KJFK"}, status), std::vector<std::string>{"KJFK"});
    EXPECT_EQ(filtered({}, status), std::vector<std::string>{});
    // Lines ended by LF alone read the same.
    EXPECT_EQ(filtered({"LFPG", "LFPO", "LFOA"}, "LFPO|ORY|PPV2\nLFOA|---|PPV4\n"),
              (std::vector<std::string>{"LFPG", "LFPO"}));
}

} // namespace
} // namespace orb
