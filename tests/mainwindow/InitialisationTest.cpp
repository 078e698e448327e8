/*
 * Checks start-up and exit logic without opening a window: plain inputs go in, and returned values
 * or stored keys are compared. The functions pick a cycle from the file names in a folder, read
 * options from the settings, sift aerodromes into lists with those options, and save the session's
 * options at exit. Small helpers find the entry to show again and build a path and the splash
 * text.
 */
#include "mainwindow/Initialisation.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using Lines = std::vector<std::string>;

TEST(Initialisation, CycleChoice) {
    const auto dec2026 = makeLocalDateTime(2026, 12, 13);
    struct Case {
        std::vector<const char*> files;
        bool swap;
        const char* current;
        const char* btn7;
        bool btn43;
        bool fellBack;
        bool found;
    };
    // The state is 2612 between 2611 and 2613. Button 7 offers a neighbour whose file is present,
    // whatever the case of its name; btn43 is true where both 2612 and 2613 have files. In the
    // fourth row none of the three has one, so 2101 wins over 2012 and APTold is passed over.
    const Case cases[] = {
        {{"APT2612.txt"}, false, "2612", "", false, false, true},
        {{"APT2612.txt", "APT2613.txt"}, false, "2612", "Voir 2613", true, false, true},
        {{"APT2612.txt", "apt2611.TXT"}, false, "2612", "Voir 2611", false, false, true},
        {{"APT2012.txt", "APT2101.txt", "APTold.txt"}, false, "2101", "", false, true, true},
        {{"APT2612.txt", "APT2613.txt"}, true, "2613", "Voir 2612", true, false, true},
        {{"APT2612.txt"}, true, "2612", "", false, false, true}, // next cycle missing: the calendar's
        {{}, false, "", "", false, true, false},
    };
    for (const auto& c : cases) {
        // A new folder for each row, or files of an earlier row would be found too.
        const test::TempDir tmp;
        for (const char* f : c.files) {
            tmp.write(f, "x");
        }
        const CycleCodes state{"2611", "2612", "2613"};
        const CycleChoice choice = chooseCycle(tmp.path(), state, c.swap, dec2026);
        EXPECT_EQ(choice.cycles.current, c.current) << c.files.size() << c.swap;
        EXPECT_EQ(choice.btn7Caption, c.btn7) << c.current;
        EXPECT_EQ(choice.btn43Visible, c.btn43) << c.current;
        EXPECT_EQ(choice.fellBack, c.fellBack) << c.current;
        EXPECT_EQ(choice.found, c.found) << c.current;
    }
}

// Twelve records for eleven codes, as LFPO comes twice. The figure after "lr" becomes metres: at
// 0.31 each, 5800 gives 1798, 5807 gives 1800 and 5810 gives 1801, around the limit of 1800 used
// below.
const char* kFile = "Fichier terrains 2612\r\n"
                    "Second header line\r\n"
                    "liLFPG0042iaCDGcy2612noA@0°Eal1'hoCA00Ylr13829poN49000000E002000000\r\n"
                    "liLFOAcy2612noB@0°Eal1'hoMA00Ylr9000poN47000000E002000000\r\n"
                    "liLFXXcy2612noC@0°Eal1'hoCA00Ylr5800poN47000000E002000000\r\n"
                    "liLFXYcy2612noD@0°Eal1'hoCA00Ylr5810poN47000000E002000000\r\n"
                    "liLFXZcy2612noE@0°Eal1'hoCA00Ylr5807poN47000000E002000000\r\n"
                    "liLFJJia123cy2612noF@0°Eal1'hoJA00Ylr9000poN47000000E002000000\r\n"
                    "liLFAAiaAAAcy2612noG@0°Eal1'hoAA00Ylr9000poN47000000E002000000\r\n"
                    "liLF12cy2612noH@0°Eal1'hoCA00Ylr9000poN47000000E002000000\r\n"
                    "liLF13cy2612noI@0°Eal1'hoMA00Ylr9000poN47000000E002000000\r\n"
                    "liLFPOiaORYcy2612noJ@0°Eal1'hoCA00Ylr10000naOLpoN47000000E002000000\r\n"
                    "liLFPOiaORYcy2612noJ AGAIN@0°Eal1'hoCA00Ylr10000poN47000000E002000000\r\n"
                    "liLFNOcy2612noK WITHOUT TYPE@0°Eal1'\r\n";

TEST(Initialisation, AllAerodromeListsFollowTheFilter) {
    const auto index = AerodromeIndex::parse(kFile);
    Options options; // civil, military, private, undefined, mixed, digits kept; abandoned kept
    // Off here are box 1 (military), box 5 (codes with digits) and box 7 (abandoned); box 6 turns
    // the runway filter on.
    options.Check8 = {1, 0, 1, 1, 1, 0, 1, 0, 0};
    options.TextLR = "1800";
    // Reaching the limit is not enough: LFXZ at 1800 m is left out, LFXY is kept. LF13 is listed
    // twice among the excluded, once as military and once for its digits.
    const AerodromeListsState lists = buildAllAerodromeLists(index, options);
    EXPECT_EQ(lists.List1, (Lines{"LFJJ", "LFPG", "LFPO", "LFXY"}));
    EXPECT_EQ(lists.List2, (Lines{"CDG", "ORY"})); // "123" begins with a number
    EXPECT_EQ(lists.List16, (Lines{"0000LFJJ", "0000LFPO", "0000LFXY", "0042LFPG"}));
    EXPECT_EQ(lists.count, 4);
    // LFNO has neither "lr" (0 m) nor "ho" (a type that matches no category).
    EXPECT_EQ(lists.ListeExc, (Lines{" 0000 m LFNO", " 1798 m LFXX", " 1800 m LFXZ", "A - LFAA", "C - LF12", "M - LF13",
                                     "M - LF13", "M - LFOA"}));
    EXPECT_TRUE(lists.countOrange);
    EXPECT_EQ(lists.Text3, "Fichier terrains 2612\r\nSecond header line\r\n");

    options.Check8 = {1, 1, 1, 1, 1, 1, 0, 1, 0}; // everything, runway filter off
    const AerodromeListsState all = buildAllAerodromeLists(index, options);
    EXPECT_EQ(all.count, 10);
    EXPECT_FALSE(all.countOrange);
    // With the runway filter off, LFNO is no longer caught by its 0 m and drops out on its missing
    // type instead.
    EXPECT_EQ(all.ListeExc, (Lines{"i - LFNO"}));
}

TEST(Initialisation, CompanyLists) {
    // The empty line adds nothing, and "---" gives no List2 entry although LFOA itself still
    // counts.
    const AerodromeListsState lists = buildCompanyLists({"LFPG|CDG|ST773-1", "LFPO|ORY", "", "LFOA|---|x"});
    EXPECT_EQ(lists.List1, (Lines{"LFOA", "LFPG", "LFPO"}));
    EXPECT_EQ(lists.List2, (Lines{"CDG", "ORY"}));
    EXPECT_EQ(lists.count, 3);
    EXPECT_TRUE(lists.companyMode);
}

TEST(Initialisation, SettingsOfTheLists) {
    MemorySettings empty;
    Options defaults;
    EXPECT_FALSE(readInitialisationSettings(empty, defaults));
    EXPECT_EQ(defaults.Minipiste, "2000");
    EXPECT_EQ(defaults.TCouloir, "420");
    EXPECT_EQ(defaults.TextLR, "1800");
    EXPECT_EQ(defaults.Check8, (std::array<int, 9>{1, 1, 1, 1, 1, 1, 0, 1, 0}));
    EXPECT_EQ(defaults.Export, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));

    MemorySettings none;
    for (int i = 0; i <= 7; ++i) {
        none.save("data", "terrains" + std::to_string(i), "0"); // another spelling of the section
    }
    // Eight saved boxes at 0 come back as nine boxes at 1, the last included although nothing was
    // saved for it.
    Options allOff;
    EXPECT_TRUE(readInitialisationSettings(none, allOff));
    EXPECT_EQ(allOff.Check8, (std::array<int, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1}));

    MemorySettings odd;
    odd.save("Data", "Terrains1", "0");
    odd.save("Data", "Terrains2", "abc");
    odd.save("DATA", "MINIPISTE", "2500");
    Options some;
    // Set to 0 first, since a box at 1 could not show whether the unreadable text left it alone or
    // reset it to the default of 1.
    some.Check8[2] = 0;
    EXPECT_TRUE(readInitialisationSettings(odd, some));
    EXPECT_EQ(some.Check8[1], 0);
    EXPECT_EQ(some.Check8[2], 0); // a text that is not a number leaves the box as it was
    EXPECT_EQ(some.Minipiste, "2500");
}

TEST(Initialisation, ExitSavesTheKeys) {
    MemorySettings settings;
    SessionState state;
    state.shownIcao = "LFPG";
    state.options.TextLR = "2100";
    state.options.Check19 = 1;
    // Check[9] is saved as C9 and Check9[1] as C91: two different options with nearly the same
    // key.
    state.options.Check[9] = 1;
    state.options.Check9[1] = 0;
    state.options.Check8[8] = 0;
    saveExitSettings(settings, state);
    EXPECT_EQ(settings.read("Data", "LAST"), "LFPG");
    EXPECT_EQ(settings.read("data", "LR"), "2100");
    EXPECT_EQ(settings.read("data", "C19"), "1");
    EXPECT_EQ(settings.read("data", "C9"), "1");
    EXPECT_EQ(settings.read("data", "C91"), "0");
    EXPECT_EQ(settings.read("data", "C15"), "0");
    EXPECT_EQ(settings.read("data", "Terrains8"), "1"); // even with the box unticked
}

TEST(Initialisation, RestoreAndPaths) {
    // LFPO gives 1, its position counted from 0. An absent or empty code falls back to the first
    // entry, 0, while an empty list has nothing to select and gives -1.
    const Lines list{"LFPG", "LFPO", "LFPOX"};
    EXPECT_EQ(entryToRestore(list, "LFPO"), 1);
    EXPECT_EQ(entryToRestore(list, "LFP"), 0);
    EXPECT_EQ(entryToRestore(list, "ZZZZ"), 0);
    EXPECT_EQ(entryToRestore(list, ""), 0);
    EXPECT_EQ(entryToRestore({}, "LFPO"), -1);
    EXPECT_EQ(fmsContentPath("/data", "2101"), std::filesystem::path("/data/ZQ2101.ini"));
    EXPECT_EQ(splashText("0.1", "2101"), "Orbelins V.0.1\r\nCycle: 2101");
    EXPECT_EQ(splashText("0.1", ""), "Orbelins V.0.1\r\nCycle: ");
}

} // namespace
} // namespace orb
