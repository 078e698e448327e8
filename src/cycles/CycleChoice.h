#pragma once
// The AIRAC cycle a run shows: the calendar's cycle when its aerodrome file is there, else the
// newest aerodrome file of the data folder; and the other cycle the user can switch to.
#include "common/Airac.h"
#include "common/Clock.h"

#include <filesystem>
#include <string>

namespace orb {

// How a run starts its choice: from the calendar (the start-up, a filter change), by exchanging
// the current and next cycles (a cycle made current), or from the cycles in force (the lists of
// the current cycle rebuilt).
enum class CycleRun { Calendar, Swap, Keep };

struct CycleChoice {
    CycleCodes cycles;             // the previous, current and next cycle after the choice
    // A `Keep` run whose current cycle has its file: the cycles, the switch and the commands
    // offered stay as they are, and the other fields below are not computed.
    bool kept = false;
    bool found = false;            // the current cycle has an aerodrome file
    bool fellBack = false;         // the current cycle is the newest file of the folder, not the calendar's
    std::string switchCaption;     // "Voir <cycle>" of the other cycle that has a file, or empty
    bool nextCycleHasFile = false; // the next cycle has a file ("Force NEXT" is offered)
    // The calendar's current cycle when the cycles were computed from the date (a full run, or a
    // swap run whose cycle has no file); empty when they were not.
    std::string calendarCycle;
};

// Chooses the current cycle. A calendar run starts from the calendar's cycles at `now`; a swap run
// exchanges `state`'s current and next cycles; a keep run keeps `state` while its current cycle
// has a file. When the current cycle has no file, the calendar's cycles are taken again, then the
// newest "APT<4 digits>.txt" of the folder.
CycleChoice chooseCycle(const std::filesystem::path& dataFolder, const CycleCodes& state, CycleRun run,
                        LocalDateTime now);

} // namespace orb
