#include "cycles/ComparedCycles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace orb {
namespace {

// The cycle set beside the cycle in use: the one after it when its file is there, else the one
// before it; never the cycle itself. Cycle 2613 is the last of 2026, 2701 the first of 2027.
TEST(ComparedCycles, TheCycleBesideIsTheNextElseThePreviousOneWithAFile) {
    const struct Case {
        std::vector<const char*> files;
        const char* current;
        const char* a;
        const char* b;
        const char* sentence;
    } cases[] = {
        {{"APT2612.txt", "APT2613.txt"}, "2612", "2612", "2613",
         "Orbelins modifiés entre le cycle 2612 et le cycle 2613."},
        // The next cycle made current (the switch, the cycle list, "Force NEXT"): the one it left.
        {{"APT2612.txt", "APT2613.txt"}, "2613", "2613", "2612",
         "Orbelins modifiés entre le cycle 2613 et le cycle 2612."},
        // The next wins over the previous; a file named in other letter case counts.
        {{"APT2611.txt", "apt2612.TXT", "APT2613.txt"}, "2612", "2612", "2613",
         "Orbelins modifiés entre le cycle 2612 et le cycle 2613."},
        {{"APT2611.txt", "APT2612.txt"}, "2612", "2612", "2611",
         "Orbelins modifiés entre le cycle 2612 et le cycle 2611."},
        // An older cycle chosen: its own neighbour, not the calendar's next cycle.
        {{"APT2610.txt", "APT2611.txt", "APT2612.txt", "APT2613.txt"}, "2610", "2610", "2611",
         "Orbelins modifiés entre le cycle 2610 et le cycle 2611."},
        // Across the turn of the year.
        {{"APT2613.txt", "APT2701.txt"}, "2613", "2613", "2701",
         "Orbelins modifiés entre le cycle 2613 et le cycle 2701."},
        {{"APT2613.txt", "APT2701.txt"}, "2701", "2701", "2613",
         "Orbelins modifiés entre le cycle 2701 et le cycle 2613."},
        // A cycle two steps away is no neighbour.
        {{"APT2611.txt", "APT2613.txt"}, "2613", "2613", "", "Aucun autre cycle à comparer au cycle 2613."},
        {{"APT2612.txt"}, "2612", "2612", "", "Aucun autre cycle à comparer au cycle 2612."},
        // The cycle in use without its file: nothing is compared, whatever the others.
        {{"APT2613.txt"}, "2612", "", "", "Fichier APT2612.txt absent : aucune comparaison."},
        // A folder that holds a folder by the name.
        {{"APT2612.txt", "APT2613.txt/x"}, "2612", "2612", "", "Aucun autre cycle à comparer au cycle 2612."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " among " + std::to_string(c.files.size()) + " files");
        const test::TempDir tmp;
        for (const char* f : c.files) {
            tmp.write(f, "x");
        }
        const ComparedCycles cycles = compareWithCycleBeside(tmp.path(), c.current);
        EXPECT_EQ(cycles.a, c.a);
        EXPECT_EQ(cycles.b, c.b);
        EXPECT_EQ(comparedCyclesSentence(cycles), c.sentence);
        EXPECT_EQ(cycles.compared(), *c.b != '\0');
        if (*c.a) {
            EXPECT_EQ(cycleBeside(tmp.path(), c.current), c.b);
        }
    }
    const test::TempDir tmp;
    tmp.write("APT2612.txt", "x");
    EXPECT_EQ(cycleBeside(tmp.path(), "26x3"), "");
    EXPECT_EQ(cycleBeside(tmp.path(), ""), "");
}

} // namespace
} // namespace orb
