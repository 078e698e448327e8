// The chart viewer's command line: one argument, built only from a plain code and a known section.
#include "platform/Companion.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(Companion, ChartViewerArgumentIsTheCodeFollowedByTheSection) {
    const struct {
        const char* code;
        const char* section;
        const char* argument; // empty: refused
    } cases[] = {
        {"LFPG", "ALL", "LFPGALL"},
        {"EGLL", "APP", "EGLLAPP"},
        {"K2J3", "SPT", "K2J3SPT"},
        {"", "ALL", ""},        // no aerodrome shown
        {"lfpg", "ALL", ""},    // not as the file writes codes
        {"LFP", "ALL", ""},
        {"LFPGX", "ALL", ""},
        {"LF G", "ALL", ""},
        {"-rf ", "ALL", ""},
        {"LF;G", "ALL", ""},
        {"LFPG", "all", ""},    // sections as the viewer knows them
        {"LFPG", "XYZ", ""},
        {"LFPG", "", ""},
        {"LFPG", "ALL ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chartViewerArgument(c.code, c.section).toStdString(), c.argument) << c.code << "/" << c.section;
    }
    for (std::string_view section : kChartSections) {
        EXPECT_EQ(chartViewerArgument("LFPO", section).size(), 7) << section;
    }
}

} // namespace
} // namespace orb
