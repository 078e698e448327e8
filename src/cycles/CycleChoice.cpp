/*
 * Settles which cycle a run works with by trying sources in turn: the cycles in force or the
 * swapped ones, then the calendar's, then the newest file in the folder. Each step runs only if
 * the current cycle so far has no aerodrome file. A keep run that succeeds leaves early, before
 * the switch caption is worked out.
 */
#include "cycles/CycleChoice.h"

#include "aerodromes/CycleFiles.h"
#include "common/DataFiles.h"

namespace orb {
namespace {

bool hasAerodromeFile(const std::filesystem::path& dataFolder, std::string_view cycle) {
    return isCycleCode(cycle) && FileExiste(dataFolder / aerodromeFileName(cycle));
}

} // namespace

CycleChoice chooseCycle(const std::filesystem::path& dataFolder, const CycleCodes& state, CycleRun run,
                        LocalDateTime now) {
    CycleChoice choice;
    if (run == CycleRun::Keep && hasAerodromeFile(dataFolder, state.current)) {
        choice.cycles = state;
        choice.kept = true;
        choice.found = true;
        return choice;
    }
    if (run == CycleRun::Swap) {
        choice.cycles = state;
        std::swap(choice.cycles.current, choice.cycles.next);
    } else { // the calendar's; also for a keep run whose cycle lost its file
        choice.cycles = CalculeCycles(now);
        choice.calendarCycle = choice.cycles.current;
    }
    // This matters for a swap onto a cycle without a file: the swapped codes are dropped whole.
    // After a calendar run it gives the same cycles again, since `now` is the same.
    if (!hasAerodromeFile(dataFolder, choice.cycles.current)) {
        choice.cycles = CalculeCycles(now);
        choice.calendarCycle = choice.cycles.current;
    }
    if (hasAerodromeFile(dataFolder, choice.cycles.next)) {
        choice.switchCaption = "Voir " + choice.cycles.next;
        choice.nextCycleHasFile = true;
    } else if (hasAerodromeFile(dataFolder, choice.cycles.previous)) {
        choice.switchCaption = "Voir " + choice.cycles.previous;
    }
    if (!hasAerodromeFile(dataFolder, choice.cycles.current)) {
        choice.cycles.current = newestAerodromeCycle(dataFolder);
        choice.fellBack = true;
    }
    // Tested again because the folder may yield no usable cycle; fellBack is then true while found
    // is false.
    choice.found = hasAerodromeFile(dataFolder, choice.cycles.current);
    return choice;
}

} // namespace orb
