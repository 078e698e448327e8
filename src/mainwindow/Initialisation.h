#pragma once
// Loading one AIRAC cycle into the session: choosing the cycle, reading the settings of the
// lists, building the aerodrome lists and finding the aerodrome to show again.
#include "aerodromes/AerodromeFile.h"
#include "common/Airac.h"
#include "common/Clock.h"
#include "common/Settings.h"
#include "mainwindow/SessionState.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orb {

struct CycleChoice {
    CycleCodes cycles;        // the previous, current and next cycle after the choice
    bool found = false;       // the current cycle has an aerodrome file
    bool fellBack = false;    // the current cycle is the newest file of the folder, not the calendar's
    std::string btn7Caption;  // "Voir <cycle>" of the other cycle that has a file, or empty
    bool btn43Visible = false;// the next cycle has a file ("Force NEXT")
};

// Chooses the current cycle. A full run (`swap` false) starts from the calendar's cycles at `now`;
// a swap run exchanges `state`'s current and next cycles. When the current cycle has no file, the
// calendar's cycles are taken again, then the newest "APT<4 digits>.txt" of the folder.
CycleChoice chooseCycle(const std::filesystem::path& dataFolder, const CycleCodes& state, bool swap,
                        LocalDateTime now);

// Reads the options of the lists and displays from the settings; a key whose text is not a
// number leaves its option as it was. True when a category other than the runway filter is left
// out (the count turns orange). When no category at all is kept, every one is kept.
bool readInitialisationSettings(const Settings& settings, Options& options);

// The options restored at start-up (before the initialisation).
void readStartupSettings(const Settings& settings, Options& options, bool companyNetwork);

// Writes what the exit saves.
void saveExitSettings(Settings& settings, const SessionState& state);

// The lists of every aerodrome of the file that passes the category filter.
AerodromeListsState buildAllAerodromeLists(const AerodromeIndex& index, const Options& options);

// The lists of the company documentation, from the lines of StatusPPV<cycle>.txt.
AerodromeListsState buildCompanyLists(const std::vector<std::string>& statusLines);

// Longest runway in metres as the lists count it: the "lr" feet times 0.31, whole part.
long listRunwayMetres(const AerodromeRecord& record);

// The List1 entry to show again: the first beginning with `lastCode`, else the first entry;
// -1 when the list is empty.
int entryToRestore(const std::vector<std::string>& list1, std::string_view lastCode);

// The FMS content file of a cycle: <data folder>/ZQ<cycle>.ini.
std::filesystem::path fmsContentPath(const std::filesystem::path& dataFolder, std::string_view cycle);

// "Orbelins V.0.1" and the version of the data, as the splash window shows them.
std::string splashText(std::string_view programVersion, std::string_view dataVersion);

} // namespace orb
