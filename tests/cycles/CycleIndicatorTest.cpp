/*
 * Fixes the texts and colours that show whether a record's cycle is current, expired or still to
 * come, and the listing of a cycle's data files by age and by presence. The present moment is
 * passed in as an argument and file times are set by hand, so results do not depend on the day of
 * the run.
 */
#include "cycles/CycleIndicator.h"
#include "cycles/DataInventory.h"

#include "support/FileTimes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(CycleIndicator, StatesOfTheRecordCycle) {
    struct Case {
        const char* record;
        LocalDateTime now;
        const char* caption;
        int colour;
        const char* line;
    };
    // A cycle's end date is the start of the next one and no longer belongs to it: on 13 June 2405
    // has already expired. Only the current cycle shortens its line to the end date. An empty
    // record gives empty texts but keeps the colour of an expired one.
    const Case cases[] = {
        {"2405", makeLocalDateTime(2024, 6, 1), "Cycle en cours (2405) ", 32768, "--> 13 juin 2024"},
        {"2405", makeLocalDateTime(2024, 6, 13), "Information Périmée (2405) ", 128, "16 mai 2024 au 13 juin 2024"},
        {"2406", makeLocalDateTime(2024, 6, 1), "Cycle prochain (2406) ", 0xFF0000, "13 juin 2024 au 11 juil. 2024"},
        {"", makeLocalDateTime(2024, 6, 1), "", 128, ""},
    };
    for (const auto& c : cases) {
        const CycleIndicator i = MajInfoCycle(c.record, c.now);
        EXPECT_EQ(i.caption, c.caption) << c.record;
        EXPECT_EQ(i.colour, c.colour) << c.record;
        EXPECT_EQ(i.validityLine, c.line) << c.record;
    }
    // The tool tip gives both dates even for the current cycle, whose line shows only the end.
    EXPECT_EQ(MajInfoCycle("2405", makeLocalDateTime(2024, 6, 1)).toolTip, "Du 16 mai 2024 au 13 juin 2024");
}

TEST(DataInventory, AgesAndPresenceGrid) {
    const test::TempDir tmp;
    const LocalDateTime now = makeLocalDateTime(2024, 5, 20, 10, 45, 50);
    // Ages are whole days: 30 hours read as 1, one hour as 0.
    test::setFileTime(tmp.write("APT2405.txt", "x"), now - std::chrono::hours(30));
    test::setFileTime(tmp.write("Navaids2405.txt", "x"), now - std::chrono::hours(1));
    test::setFileTime(tmp.write("StatusPPV2405.txt", "x"), now);
    tmp.write("APTold.txt", "x");
    const std::string ages = AgeFichiersData(tmp.path(), "2405", now, {});
    // Only the block before the alternate files is compared word for word; what follows is merely
    // searched for one entry.
    EXPECT_EQ(ages.substr(0, ages.find("alternate")),
              "Apt2405.txt : 1 jours\r\nNavaids2405.txt : 0 jours\r\nProgramme2405.csv : Fichier manquant\r\n"
              "ZQ2405.ini : Fichier manquant\r\nStatusPPV2405.txt : 0 jours\r\n\r\n");
    EXPECT_NE(ages.find("MajDravik : Fichier manquant"), std::string::npos);

    const auto grid = EtatFichiersCycles(tmp.path(), {"2404", "2405", "2406"});
    ASSERT_EQ(grid.size(), 7u);
    for (std::size_t r = 0; r < grid.size(); ++r) {
        for (std::size_t k = 0; k < 3; ++k) {
            // Columns follow the cycles passed in, so column 1 is 2405, and rows 0, 1 and 3 are
            // the three files written for it above.
            const bool expected = k == 1 && (r == 0 || r == 1 || r == 3);
            EXPECT_EQ(grid[r][k].present, expected) << grid[r][k].caption;
        }
    }
    EXPECT_EQ(grid[5][2].caption, "MINIMA2406-C-.txt");
    // The file's time comes first, then the present: a file dated tomorrow has an age of -1.
    EXPECT_EQ(ageInDays(makeLocalDateTime(2026, 12, 14), makeLocalDateTime(2026, 12, 13)), -1);
}

} // namespace
} // namespace orb
