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
    EXPECT_EQ((LookupErrors{{"ABCD", "WXY"}}).message().text, "2 Erreurs ABCD WXY");
    EXPECT_EQ((LookupErrors{{"XYZ"}}).message().text, "1 Erreurs XYZ");
    EXPECT_EQ((LookupErrors{{"XYZ"}}).message().details, "");
    // 850 codes: the first 20 on the line, how many more under it, every code in the details.
    LookupErrors many;
    std::string shown = "850 Erreurs";
    std::string all;
    for (int i = 0; i < 850; ++i) {
        many.codes.push_back("C" + std::to_string(1000 + i));
        shown += i < 20 ? " C" + std::to_string(1000 + i) : "";
        all += (all.empty() ? "C" : "\nC") + std::to_string(1000 + i);
    }
    EXPECT_EQ(many.message().text, shown + "\n… et 830 autres.");
    EXPECT_EQ(many.message().details, all);
}

} // namespace
} // namespace orb::kml
