#include "cycles/CycleChoice.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

using Lines = std::vector<std::string>;

TEST(CycleChoice, CycleChoice) {
    const auto dec2026 = makeLocalDateTime(2026, 12, 13);
    struct Case {
        std::vector<const char*> files;
        bool swap;
        const char* current;
        const char* btn7;
        bool btn43;
        bool fellBack;
        bool found;
        const char* calendar; // the cycle of the date, when the cycles were computed from it
    };
    const Case cases[] = {
        {{"APT2612.txt"}, false, "2612", "", false, false, true, "2612"},
        {{"APT2612.txt", "APT2613.txt"}, false, "2612", "Voir 2613", true, false, true, "2612"},
        {{"APT2612.txt", "apt2611.TXT"}, false, "2612", "Voir 2611", false, false, true, "2612"},
        {{"APT2012.txt", "APT2101.txt", "APTold.txt"}, false, "2101", "", false, true, true, "2612"},
        {{"APT2612.txt", "APT2613.txt"}, true, "2613", "Voir 2612", true, false, true, ""},
        {{"APT2612.txt"}, true, "2612", "", false, false, true, "2612"}, // next cycle missing: the calendar's
        {{}, false, "", "", false, true, false, "2612"},
    };
    for (const auto& c : cases) {
        const test::TempDir tmp;
        for (const char* f : c.files) {
            tmp.write(f, "x");
        }
        const CycleCodes state{"2611", "2612", "2613"};
        const CycleChoice choice = chooseCycle(tmp.path(), state, c.swap, dec2026);
        EXPECT_EQ(choice.cycles.current, c.current) << c.files.size() << c.swap;
        EXPECT_EQ(choice.switchCaption, c.btn7) << c.current;
        EXPECT_EQ(choice.nextCycleHasFile, c.btn43) << c.current;
        EXPECT_EQ(choice.fellBack, c.fellBack) << c.current;
        EXPECT_EQ(choice.found, c.found) << c.current;
        EXPECT_EQ(choice.calendarCycle, c.calendar) << c.current << c.swap;
    }
}

} // namespace
} // namespace orb
