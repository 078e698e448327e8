#pragma once
// The documentation gaps audit ("Lacunes Manex"): for every programme station of every ticked
// fleet, what the alternates catalogue, the fleet status, the FMS content and the studies say of
// the station and of its alternates, one report line per gap. The status mode checks the
// catalogue, the status of the station and of its alternates and the IGO34 study; the FMS mode
// checks the FMS coverage of the station and of its alternates and the AMM (OANS for the A380).
// Each station's view is computed here from the documents, as the programme window shows it.
#include "common/Clock.h"
#include "common/JobRunner.h"
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/Studies.h"
#include "fmscontent/FmsContent.h"
#include "programme/AlternatesCatalogue.h"
#include "programme/FlightSearch.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

enum class GapsMode {
    Status, // "Statut Infra"
    Fms,    // "DataBase FMS"
};

// One fleet box of the panel: its programme type code and whether it is ticked.
struct GapsFleet {
    std::string code;
    bool ticked = false;
};

// The flights of the programme to a station for one type code: `marked` when the two-month
// option is on and every flight lies 60 days or more ahead; `dateNote` " (12 JAN 27)" of its
// earliest flight, empty without flight; `count` the flights counted.
struct StationFlights {
    bool marked = false;
    std::string dateNote;
    double count = 0;
};

// The flights arriving at `iata` of `typeCode` in the loaded schedule, as the station's flight
// list shows them on `now`.
StationFlights stationFlights(const ScheduleIndex& schedule, std::string_view iata, std::string_view typeCode,
                              const LocalDateTime& now, bool twoMonthsOnly);

// What the audit reads. Every pointer may be null: no catalogue lists no station, no status file
// leaves the status checks out and no studies file the study check (the caller says which file
// it lacked), no FMS content codes nothing.
struct GapsSources {
    const AlternatesCatalogue* catalogue = nullptr;
    const StatusFileIndex* status = nullptr;
    const StudiesFile* studies = nullptr;
    const FmsContent* fms = nullptr;
    // The programme's stations (IATA codes) of a type code, as the programme window lists them.
    std::function<std::vector<std::string>(std::string_view typeCode)> stations;
    std::function<std::string(std::string_view iata)> icaoOf; // empty: not in the aerodrome table
    std::function<StationFlights(std::string_view iata, std::string_view typeCode)> flights; // may be empty
};

struct GapsOptions {
    GapsMode mode = GapsMode::Status;
    bool amm = false; // Check11 "AMM": the AMM/OANS check of the FMS mode
};

// The aircraft types of a fleet: the catalogue looks for the box's ICAO designator ("A332",
// "A343", "A388") and the type the programme window shows ("A330", "A340", "A380"); the status
// and FMS lookups use the latter, which their tables know.
struct FleetTypes {
    std::string shown;     // "A330" for "332", "A320" for "32A", "B773" for "77W"
    std::string catalogue; // "A332" for "332", "A320" for "32A", "B773" for "77W"
};
FleetTypes fleetTypes(std::string_view programmeCode);

struct StationAlternate {
    std::string icao;
    int rank = 0;    // 1 to 12, nearest first
    int colour = 0;  // status colour (status mode) or FMS colour (FMS mode)
};

// The destination view of a station for a fleet: its catalogue types, the type the view chose,
// the station's colour, AMM and its alternates (at most twelve) with their colours.
struct StationView {
    std::string icao;                        // empty: the station is not in the aerodrome table
    std::vector<std::string> catalogueTypes; // the catalogue's types for the station, sorted
    std::string chosenType;                  // the fleet's type among them; empty when absent
    bool catalogueDestination = false;       // the catalogue has lines for the station
    int colour = 255;                        // check 4: CouleurStatut in status mode, FMS colour
    bool ammPresent = true;                  // false: the type's AMM sets lack the station
    std::vector<StationAlternate> alternates;
};

StationView stationView(const GapsSources& sources, std::string_view iata, std::string_view programmeCode,
                        GapsMode mode);

struct GapsReport {
    std::string text;        // title line, fleet headers and gap lines, each ended by CR LF
    bool stopped = false;
    double flights = 0;      // the flights of the stations visited
    std::string lastType;    // the last type and station audited; empty when none
    std::string lastStation;
};

// The whole audit over the fleets in order: a header per ticked fleet, its stations in the
// programme's order. `sink` gets the share of ticked fleets done before each fleet (0 to 100) and
// is asked whether to stop before each station and after each fleet; it may let events run at
// each station through waitWhilePaused. A stop keeps the lines written so far.
GapsReport auditDocumentationGaps(std::string_view cycle, const std::vector<GapsFleet>& fleets,
                                  const GapsSources& sources, const GapsOptions& options, ProgressSink& sink);

} // namespace orb
