#pragma once
// The run-time state the main window shares with every feature, in plain C++. Field names are
// those of the hidden controls and module values that held them; visible controls mirror the
// option values kept here.
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orb {

// The user's options, as the preferences and option boxes show them (check-box values 0 or 1).
struct Options {
    std::string Minipiste = "2000";     // runway length threshold, metres
    std::string TextLR = "1800";        // runway length of the category filter, metres
    std::string TCouloir = "420";       // corridor width, NM
    std::array<int, 9> Check8{1, 1, 1, 1, 1, 1, 0, 1, 0}; // aerodrome categories kept in the lists
    std::array<int, 7> Export{1, 1, 1, 1, 1, 1, 1};       // sections of the briefing page
    int Check19 = 0;                    // corridor exports to Google Earth
    std::array<int, 3> Check9{0, 0, 0}; // company information, back-office notes, single-runway list
    std::map<int, int> Check;           // Check(0..15), no 6
    int Check1 = 0;                     // "Reseau ZQ": the FMS content path follows the cycle
    int Check17 = 1;                    // open written KML files
    int Check2 = 1;                     // "Navaids": list and draw the navaids around the aerodrome
    int Check4 = 0;                     // approach types per runway instead of runway dimensions
    std::string Kelmora;                // Text2(7): folder of the company documents
};

// The aerodrome lists of the current cycle.
struct AerodromeListsState {
    std::vector<std::string> List1;    // ICAO codes, sorted
    std::vector<std::string> List2;    // IATA codes, sorted
    std::vector<std::string> ListeExc; // aerodromes the category filter leaves out
    std::vector<std::string> List16;   // weight and code, sorted
    std::vector<std::string> List17;
    std::string Text3;                 // where the lists come from (the file's header lines)
    int count = 0;                     // entries added to List1
    bool countOrange = false;          // the filter leaves aerodromes out
    bool companyMode = false;          // lists of the company documentation ("Manex")
};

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
