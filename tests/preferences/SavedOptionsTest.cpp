/*
 * Checks how saved settings turn into an Options value at start-up and how a session is written
 * back on exit, with MemorySettings holding the keys. Each test fills a store, runs one read or
 * save function, then looks at the fields or keys it touched. A key that is absent leaves the
 * default of Options in place, so the tests start from fresh objects.
 */
#include "preferences/SavedOptions.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using Lines = std::vector<std::string>;

TEST(SavedOptions, SettingsOfTheLists) {
    MemorySettings empty;
    Options defaults;
    // The result is false when no category counts as left out, which is the case for an empty
    // store.
    EXPECT_FALSE(readInitialisationSettings(empty, defaults));
    EXPECT_EQ(defaults.shortRunwayThresholdM, "2000");
    EXPECT_EQ(defaults.corridorWidthNm, "420");
    EXPECT_EQ(defaults.filterMinRunwayM, "1800");
    EXPECT_EQ(defaults.categoryFilter, (std::array<int, 9>{1, 1, 1, 1, 1, 1, 0, 1, 0}));
    EXPECT_EQ(defaults.briefingSections, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));

    MemorySettings none;
    // Terrains0 to Terrains7 all at 0 would filter everything away; the reader then ticks all nine
    // boxes, even 6 and 8 that start unticked, and still returns true.
    for (int i = 0; i <= 7; ++i) {
        none.save("data", "terrains" + std::to_string(i), "0"); // another spelling of the section
    }
    Options allOff;
    EXPECT_TRUE(readInitialisationSettings(none, allOff));
    EXPECT_EQ(allOff.categoryFilter, (std::array<int, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1}));

    MemorySettings odd;
    odd.save("Data", "Terrains1", "0");
    odd.save("Data", "Terrains2", "abc");
    odd.save("DATA", "MINIPISTE", "2500");
    Options some;
    // Cleared beforehand, because the default is 1 and an ignored "abc" could not be told from a
    // reset to the default.
    some.categoryFilter[2] = 0;
    EXPECT_TRUE(readInitialisationSettings(odd, some));
    EXPECT_EQ(some.categoryFilter[1], 0);
    EXPECT_EQ(some.categoryFilter[2], 0); // a text that is not a number leaves the box as it was
    EXPECT_EQ(some.shortRunwayThresholdM, "2500");

    // Terrains6 alone at 0 leaves no category out: the count stays in its usual colour.
    MemorySettings sixOff;
    sixOff.save("Data", "Terrains6", "0");
    Options six;
    EXPECT_FALSE(readInitialisationSettings(sixOff, six));
    EXPECT_EQ(six.categoryFilter[6], 0);
}

TEST(SavedOptions, KmlOpeningIsReadOnlyWhenTheCompanyNetworkAnswered) {
    MemorySettings empty;
    Options answered;
    readStartupSettings(empty, answered, true);
    EXPECT_EQ(answered.openWrittenKml, 1); // C17 absent: ticked

    MemorySettings unticked;
    unticked.save("Data", "C17", "0");
    Options offline;
    readStartupSettings(unticked, offline, false);
    EXPECT_EQ(offline.openWrittenKml, 1); // not read without the network
    Options online;
    readStartupSettings(unticked, online, true);
    EXPECT_EQ(online.openWrittenKml, 0);
}

TEST(SavedOptions, ExitSavesTheKeys) {
    MemorySettings settings;
    SessionState state;
    state.shownIcao = "LFPG";
    state.options.filterMinRunwayM = "2100";
    state.options.corridorToGoogleEarth = 1;
    state.options.optionBoxes[9] = 1;
    state.options.companyInfoBoxes[1] = 0;
    state.options.categoryFilter[8] = 0;
    saveExitSettings(settings, state);
    EXPECT_EQ(settings.read("Data", "LAST"), "LFPG");
    EXPECT_EQ(settings.read("data", "LR"), "2100");
    EXPECT_EQ(settings.read("data", "C19"), "1");
    EXPECT_EQ(settings.read("data", "C9"), "1");
    EXPECT_EQ(settings.read("data", "C91"), "0");
    EXPECT_EQ(settings.read("data", "C15"), "0");
    // categoryFilter[8] was set to 0 above, so this key does not follow its box.
    EXPECT_EQ(settings.read("data", "Terrains8"), "1"); // even with the box unticked
}

} // namespace
} // namespace orb
