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
        CycleRun run;
        const char* current;
        const char* btn7;
        bool btn43;
        bool fellBack;
        bool found;
        const char* calendar; // the cycle of the date, when the cycles were computed from it
        bool kept = false;    // the cycles in force kept, nothing else computed
    };
    constexpr CycleRun calendar = CycleRun::Calendar;
    constexpr CycleRun swap = CycleRun::Swap;
    constexpr CycleRun keep = CycleRun::Keep;
    const Case cases[] = {
        {{"APT2612.txt"}, calendar, "2612", "", false, false, true, "2612"},
        {{"APT2612.txt", "APT2613.txt"}, calendar, "2612", "Voir 2613", true, false, true, "2612"},
        {{"APT2612.txt", "apt2611.TXT"}, calendar, "2612", "Voir 2611", false, false, true, "2612"},
        {{"APT2012.txt", "APT2101.txt", "APTold.txt"}, calendar, "2101", "", false, true, true, "2612"},
        {{"APT2612.txt", "APT2613.txt"}, swap, "2613", "Voir 2612", true, false, true, ""},
        {{"APT2612.txt"}, swap, "2612", "", false, false, true, "2612"}, // next cycle missing: the calendar's
        {{}, calendar, "", "", false, true, false, "2612"},
        // The lists of the cycle in force rebuilt: nothing of the cycles is decided again, whatever
        // the calendar or the other files say (the state here is "Voir 2613" made: next 2613).
        {{"APT2612.txt", "APT2613.txt"}, keep, "2613", "", false, false, true, "", true},
        {{"APT2613.txt"}, keep, "2613", "", false, false, true, "", true},
        // Its file gone meanwhile: the choice of a start-up.
        {{"APT2612.txt", "APT2611.txt"}, keep, "2612", "Voir 2611", false, false, true, "2612"},
    };
    for (const auto& c : cases) {
        const test::TempDir tmp;
        for (const char* f : c.files) {
            tmp.write(f, "x");
        }
        const CycleCodes state =
            c.run == keep ? CycleCodes{"2611", "2613", "2613"} : CycleCodes{"2611", "2612", "2613"};
        const CycleChoice choice = chooseCycle(tmp.path(), state, c.run, dec2026);
        EXPECT_EQ(choice.cycles.current, c.current) << c.files.size() << static_cast<int>(c.run);
        EXPECT_EQ(choice.kept, c.kept) << c.current;
        if (c.kept) {
            EXPECT_EQ(choice.cycles.previous, state.previous);
            EXPECT_EQ(choice.cycles.next, state.next);
        }
        EXPECT_EQ(choice.switchCaption, c.btn7) << c.current;
        EXPECT_EQ(choice.nextCycleHasFile, c.btn43) << c.current;
        EXPECT_EQ(choice.fellBack, c.fellBack) << c.current;
        EXPECT_EQ(choice.found, c.found) << c.current;
        EXPECT_EQ(choice.calendarCycle, c.calendar) << c.current << static_cast<int>(c.run);
    }
}

} // namespace
} // namespace orb
