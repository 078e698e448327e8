#pragma once
// The run-time state the main window shares with every feature, in plain C++. Field names are
// those of the hidden controls and module values that held them; visible controls mirror the
// option values kept here.
#include "aerodromes/AerodromeLists.h"
#include "session/Options.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orb {

struct SessionState {
    std::filesystem::path RepData; // base data folder
    int DecalJours = 0;            // days added to today in date rules
    int ReseauCompagnie = 0;       // -1 when the company network answered at start-up
    std::string CYC_PREC;          // previous AIRAC cycle
    std::string CYC_ACTUEL;        // current AIRAC cycle, the one whose files are shown
    std::string CYC_FUT;           // next AIRAC cycle
    std::string otherCycle;        // the cycle "Basculer" (Btn(7), "Voir <cycle>") switches to; empty when none
    std::string dataVersion;       // version of the aerodrome file, from its first line
    std::string Text1;             // record of the aerodrome shown, lines ended by CR LF
    std::string Text12 = "Listecliquée"; // "L1" or "L2": the list that chose it
    std::string shownIcao;         // T(0): code of the aerodrome shown
    std::string T3 = "1010";       // T(3): cycle of the record shown
    std::filesystem::path CheminINI; // FMS content file of the cycle
    bool InitFaite = false;
    std::string LienMajSoft;       // a downloaded new program version to open at exit
    std::string btn59Tag;          // "NOKELMORA" when the company documents folder is missing
    bool stopRequested = false;    // OP(4).Tag "S": a running scan must stop
    bool corridorStopRequested = false; // Check15: the corridor scans must stop
    bool eRMRunning = false;       // Btn(49).Tag "OK" while the e-RM export runs
    float ZoomCarte = 0.8f;        // zoom factor of the runway chart
    float AltMSAMax = 0;           // highest sector altitude of the record shown, feet
    std::string CentreMSA;         // its MSA centre
    std::string ListeSketches;     // point list of the aerodromes of List1 ("line*line*...")
    Options options;
    AerodromeListsState lists;
    std::set<std::filesystem::path> createdFiles; // export files written by this run
};

} // namespace orb
