#pragma once
// The run-time state the main window shares with every feature, in plain C++.
#include "aerodromes/AerodromeLists.h"
#include "aerodromes/RadiusSearch.h"
#include "common/Options.h"
#include "kml/KmlChoices.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orb {

// What one run of the program knows: the data folder, the cycles, the aerodrome shown, the lists,
// the options and the requests that long jobs watch. Visible controls mirror these fields; the
// exports and batch jobs read them here, never from a widget.
struct SessionState {
    std::filesystem::path dataFolder; // the data folder of every data file
    int dayOffset = 0;                // days added to today in the date rules
    int companyNetwork = 0;           // -1 when the company network answered at start-up, else 0
    std::filesystem::path downloadedProgram; // a new program version the web update accepted; offered at the exit
    std::string previousCycle;        // AIRAC cycles, four digits: the one before the current one,
    std::string currentCycle;         // the one whose files are shown,
    std::string nextCycle;            // and the one after it
    std::string otherCycle;           // the cycle the switch "Voir <cycle>" shows; empty when none
    std::string listsCycle;           // the cycle whose aerodrome file the lists were built from
    std::string dataVersion;          // version of the aerodrome file, from its first line
    std::string recordText;           // record of the aerodrome shown, each line ended by CR LF
    // The list that chose the aerodrome shown: "L1" the ICAO list, "L2" the IATA list.
    std::string shownFromList = "Listecliquée";
    std::string shownIcao;                 // code of the aerodrome shown (the header box T(0))
    std::string shownRecordCycle = "1010"; // cycle of the record shown (T(3))
    std::filesystem::path fmsContentFile;  // FMS content file last pointed to; read fmsContentInUse
    bool listsInitialised = false;         // the aerodrome lists have been built once this run
    std::string downloadedUpdate;          // a downloaded new program version to open at exit
    std::string companyDocumentsTag;       // "NOKELMORA" when the company documents folder is missing
    bool stopRequested = false;            // a running scan must stop
    bool corridorStopRequested = false;    // the corridor scans must stop
    bool eRMRunning = false;               // the e-RM export runs
    bool closing = false;                  // "Quitter": the jobs it stopped open and show nothing more
    float chartZoom = 0.8f;                // zoom factor of the runway chart
    // The approach category of every short minima text (Label2(37)): 'C', and 'D' only while the
    // "Manex (Cat D)" fleet files are written. The minima panel's Cat C / Cat D buttons leave it.
    char shortMinimaCategory = 'C';
    float highestMsaFt = 0;                // highest sector altitude of the record shown, feet
    std::string highestMsaCentre;          // the MSA centre that holds it
    std::string aerodromePoints;           // point list of the aerodromes of the ICAO list ("line*line*...")
    std::vector<RadiusResult> radiusResults; // the radius search's result (List19), shown in List20
    Options options;
    AerodromeListsState lists;
    std::set<std::filesystem::path> createdFiles; // export files written by this run
    KmlChoices kml; // icon, colour and route list of the KML exports
};

} // namespace orb
