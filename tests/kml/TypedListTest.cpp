// The codes taken from a typed list and the message of the codes not found.
#include "kml/TypedList.h"

#include <gtest/gtest.h>

namespace orb::kml {
namespace {

using Codes = std::vector<std::string>;

TEST(TypedList, LinesTakenAndSkipped) {
    const std::pair<const char*, Codes> cases[] = {
        {"abcd\r\nABCD \r\n\r\nXYZ", {"ABCD", "XYZ"}},       // upper-cased; trailing blank and empty skipped
        {"ABCD-EFGH\r\nEFGH", {"EFGH"}},                      // a route line is skipped
        {"LFPGLFPG", {"LFPG"}},                               // the same four twice
        {"    \r\n", {}},                                     // blanks only
        {"LFPG\nLFPO\rLFRS", {"LFPG", "LFPO", "LFRS"}},       // any line end
        {"", {}},
    };
    for (const auto& [text, codes] : cases) {
        EXPECT_EQ(typedListCodes(text), codes) << text;
    }
}

TEST(TypedList, LeaveOutListIsWholeCodes) {
    EXPECT_EQ(leaveOutCodes("LFPO\r\n lfpg\tABCDE\r\n"), (Codes{"LFPO", "LFPG", "ABCDE"}));
}

TEST(TypedList, ErrorMessageCountsAndNamesTheCodes) {
    EXPECT_EQ((LookupErrors{{"ABCD", "WXY"}}).message(), "2 Erreurs ABCD WXY");
    EXPECT_EQ((LookupErrors{{"XYZ"}}).message(), "1 Erreurs XYZ");
}

} // namespace
} // namespace orb::kml
