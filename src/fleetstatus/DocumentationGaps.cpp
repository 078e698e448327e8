/*
 * Audits the stations of each ticked fleet and writes a French line for each gap found.
 * auditDocumentationGaps walks fleets and stations and hands each station with its flights to
 * GapsWriter, which gets a StationView from stationView and tests its colours, chosen type and
 * alternates. The mode decides what those colours mean: status colours or FMS coverage colours, so
 * a view must be tested with the checks of the mode it was built for. The writer appends straight
 * to the report text, between the fleet headers added by the main loop.
 */
#include "fleetstatus/DocumentationGaps.h"

#include "aerodromeinfo/StatusPanelView.h"
#include "common/Numbers.h"
#include "fleetstatus/FleetBoxes.h"
#include "fleetstatus/StatusLookups.h"
#include "fmscontent/FmsAlternatesView.h"
#include "fmscontent/FmsCoverageLevels.h"
#include "programme/ScheduleViews.h"

#include <algorithm>
#include <cmath>

namespace orb {
namespace {

// Status colours (Label7 and alternate rows in the status mode).
using statuscolour::kAdequate;
using statuscolour::kRed;
using statuscolour::kTeal;
using statuscolour::kYellow;
// FMS colours (the same labels in the FMS mode).
using fmscolour::kDestiAr;
using fmscolour::kFirstDeg;
using fmscolour::kFull;
using fmscolour::kLastDeg;
using fmscolour::kSpeNeed1;
using fmscolour::kTecDiv1;

bool oneOf(int colour, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), colour) != values.end();
}

// " (Il est Infra 2)"… after a station or an alternate below the status wanted.
std::string infraNote(int colour, bool withInfra2) {
    // Yellow is noted for destinations only: statusChecks accepts a yellow alternate, so it passes
    // false for those.
    if (withInfra2 && colour == kYellow) return " (Il est Infra 2)";
    if (colour == kAdequate) return " (Il est Infra 1)";
    if (colour == kRed) return " (Il est Infra 0)";
    return {};
}

// The words are in lower case and matched anywhere in the text, so the caller must lower the state
// first.
bool poorStudy(const std::string& state) {
    for (const char* word : {"aucune étude", "absente", "périmé", "défavorable"}) {
        if (state.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Keeps references to the sources, the options and the report text, which must all outlive it.
class GapsWriter {
  public:
    GapsWriter(const GapsSources& sources, const GapsOptions& options, std::string& text)
        : sources_(sources), options_(options), text_(text) {}

    // Marked stations, whose flights are all far ahead, get few lines or none, but their
    // alternates are still checked in the FMS mode.
    void station(const std::string& iata, const std::string& code, const StationFlights& flights) {
        const std::string& t = flights.dateNote;
        const bool marked = flights.marked;
        const bool status = options_.mode == GapsMode::Status;
        const StationView view = stationView(sources_, iata, code, options_.mode);
        // The chosen type is also empty when the aerodrome table lacks the station, so in status
        // mode such a station gets this line and the next one.
        if (status && view.chosenType.empty() && !marked) {
            line(iata + " (Destination) n'est pas au catalogue de dégagements." + t);
        }
        if (view.icao.empty()) {
            if (!marked) {
                line(iata + " (Destination) n'a pas l'air d'exister." + t);
            }
            return; // nothing more can be said of a station the aerodrome table does not know
        }
        if (status) {
            statusChecks(iata, code, view, flights);
        } else {
            fmsChecks(iata, code, view, flights);
        }
    }

  private:
    void line(const std::string& text) { text_ += text + "\r\n"; }

    void statusChecks(const std::string& s, const std::string& code, const StationView& view,
                      const StationFlights& flights) {
        const std::string& t = flights.dateNote;
        if (flights.marked) {
            return; // a marked station gets no status line
        }
        if (view.chosenType.empty()) {
            line(s + " N'a pas de dégagements !" + t);
        }
        // Without a status file the colours say nothing about the station, so the infra lines are
        // left out rather than reported as gaps.
        if (sources_.status) {
            if (view.colour != kTeal) {
                line(s + " (Destination) n'est pas infra 3." + infraNote(view.colour, true) + t);
            }
            for (const StationAlternate& a : view.alternates) {
                // An alternate passes at teal or yellow, while the destination above must be teal.
                if (!oneOf(a.colour, {kTeal, kYellow})) {
                    line("Vers " + s + " ... " + a.icao + " (Dégagement " + std::to_string(a.rank) +
                         ") n'est pas infra 2." + infraNote(a.colour, false) + t);
                }
            }
        }
        if (sources_.studies) {
            std::string type = code;
            // Lowered because poorStudy looks for lower-case words, accents included.
            const std::string state = toLowerLatin(StatutIGO34(sources_.studies, s, view.icao, type));
            if (poorStudy(state)) {
                line(s + " (Destination) IGO34 :" + state + "." + t);
            }
        }
    }

    void fmsChecks(const std::string& s, const std::string& code, const StationView& view,
                   const StationFlights& flights) {
        const std::string& t = flights.dateNote;
        const bool marked = flights.marked;
        // A station without catalogue lines is not judged here: stationView gives it no type to
        // show coverage for.
        if (!marked && view.catalogueDestination && !oneOf(view.colour, {kDestiAr, kSpeNeed1, kFull, kFirstDeg})) {
            line(s + " (Destination incomplet en Database) !" + t);
        }
        if (options_.amm && !marked && !view.ammPresent) {
            line(code == "388" ? s + " (Destination)  Absent OANS" + t
                               : s + " (" + view.icao + ") (Destination)  Absent AMM" + t);
        }
        for (const StationAlternate& a : view.alternates) {
            const std::string head = "Vers " + s + " " + a.icao + " (Dégagement " + std::to_string(a.rank) + ")";
            // Codes starting with 3, such as "332", accept only two colours for an alternate,
            // whatever its rank and even for a marked station. Others, such as "77W", go on to the
            // rank rules below.
            if (code.starts_with('3')) {
                if (!oneOf(a.colour, {kDestiAr, kFull})) {
                    line(head + " insuffisant en database." + t);
                }
                continue;
            }
            if (oneOf(a.colour, {kSpeNeed1, kFirstDeg, kFull, kDestiAr})) {
                continue;
            }
            const std::string note = a.colour == kLastDeg ? "(manque les Sids)." : a.colour == kTecDiv1 ? "(No SID/STARs)." : "";
            // The first three alternates are reported even for a marked station. From rank 4 the
            // line needs an unmarked station and a colour other than kLastDeg: at rank 5, kTecDiv1
            // is reported with its note and kLastDeg is passed over.
            if (a.rank <= 3) {
                line(head + "  insuffisant en database pour un premier dégagement " + note + t);
            } else if (!marked && a.colour != kLastDeg) {
                line(head + " insuffisant en database " + note + t);
            }
        }
    }

    const GapsSources& sources_;
    const GapsOptions& options_;
    std::string& text_;
};

} // namespace

// Runs the arrivals search for one station and type; the key "x" on the earliest flight is what
// marks the station.
StationFlights stationFlights(const ScheduleIndex& schedule, std::string_view iata, std::string_view typeCode,
                              const LocalDateTime& now, bool twoMonthsOnly) {
    FlightSearchQuery query;
    query.mode = SearchMode::Arrivals;
    query.station = std::string(iata);
    query.typeChoice = std::string(typeCode);
    query.twoMonthsOnly = twoMonthsOnly;
    query.now = now;
    const FlightSearchResult result = searchFlights(schedule, query);
    return {result.earliest.key == "x", result.earliest.dateNote, result.total};
}

FleetTypes fleetTypes(std::string_view programmeCode) {
    FleetTypes types;
    types.shown = icaoTypeOfScheduleType(programmeCode);
    // "32A" takes the shown type directly; the others take their fleet box caption, or the shown
    // type when they have no box.
    types.catalogue = programmeCode == "32A" ? types.shown : fleetBoxCaption(programmeCode).value_or(types.shown);
    return types;
}

// Builds the view in dependent steps: the ICAO code, then the catalogue type, then the alternates
// planned for that type, then their colours from fmsAlternatesView.
StationView stationView(const GapsSources& sources, std::string_view iata, std::string_view programmeCode,
                        GapsMode mode) {
    StationView view;
    view.icao = sources.icaoOf ? sources.icaoOf(iata) : std::string();
    // The defaults stand from here on: no chosen type, no alternates and ammPresent true, so no
    // AMM gap can come from an unknown station.
    if (view.icao.empty()) {
        return view;
    }
    const FleetTypes types = fleetTypes(programmeCode);
    if (sources.catalogue) {
        view.catalogueTypes = catalogueTypes(*sources.catalogue, view.icao);
        view.catalogueDestination = sources.catalogue->isDestination(view.icao);
        // The order is a preference: for "332", "A332" is taken when the catalogue has it, and
        // "A330" only otherwise.
        for (const std::string& wanted : {types.catalogue, types.shown}) {
            if (!wanted.empty() &&
                std::find(view.catalogueTypes.begin(), view.catalogueTypes.end(), wanted) != view.catalogueTypes.end()) {
                view.chosenType = wanted;
                break;
            }
        }
    }
    // Stands in for a null FMS content, so the code below can work on a reference; static, so it
    // is built once.
    static const FmsContent kNothingCoded;
    const FmsContent& fms = sources.fms ? *sources.fms : kNothingCoded;
    AlternatesViewInput in;
    in.code = view.icao;
    in.type = view.catalogueDestination ? types.shown : std::string();
    in.auditType = in.type;
    in.destinationCaption = view.icao;
    // Without a chosen type no alternates are passed on, even if the catalogue has some for other
    // types of the station.
    if (sources.catalogue && !view.chosenType.empty()) {
        for (const PlannedAlternate& a : plannedAlternates(*sources.catalogue, view.icao, view.chosenType)) {
            in.alternates.push_back(a.code);
        }
    }
    in.fmsColours = mode == GapsMode::Fms;
    // Gives the status colour of an alternate for the shown type, not the catalogue's designator.
    const AlternatesView shown = fmsAlternatesView(fms, in, [&](std::string_view code) {
        return StatutTypeChoisi(sources.status, code, types.shown);
    });
    view.ammPresent = shown.amm == "OK";
    // The FMS colour uses the aircraft caption worked out by the alternates view, so it must come
    // after that call; the status colour starts from the programme code.
    view.colour = mode == GapsMode::Fms ? fmsCoverageColour(fms, view.icao, shown.aircraftCaption)
                                        : CouleurStatut(sources.status, view.icao, CodeProg2ST(programmeCode));
    for (std::size_t n = 0; n < kAlternateRows; ++n) {
        const ViewLabel& row = shown.alternates[n];
        // Hidden rows and "-" rows are dropped, but the rank is the row's position, so the
        // remaining alternates keep their own numbers.
        if (row.shown && row.caption != "-") {
            view.alternates.push_back({row.caption, static_cast<int>(n) + 1, row.backColour});
        }
    }
    return view;
}

GapsReport auditDocumentationGaps(std::string_view cycle, const std::vector<GapsFleet>& fleets,
                                  const GapsSources& sources, const GapsOptions& options, ProgressSink& sink) {
    GapsReport report;
    report.text = (options.mode == GapsMode::Status ? "Statut Aérodrome cycle " : "Contenu databases FMS cycle ") +
                  std::string(cycle) + "\r\n";
    // Same test as in the loop below, so the divisor of the progress is at least 1 whenever it is
    // used. Three ticked fleets give 0, 33 and 67.
    const auto ticked = static_cast<std::size_t>(
        std::count_if(fleets.begin(), fleets.end(), [](const GapsFleet& f) { return f.ticked && hasFleetBox(f.code); }));
    GapsWriter writer(sources, options, report.text);
    std::size_t done = 0;
    for (const GapsFleet& fleet : fleets) {
        if (fleet.ticked && hasFleetBox(fleet.code)) {
            report.text += "----- " + fleet.code + " -----\r\n";
            sink.progress(static_cast<int>(std::lround(static_cast<double>(done) * 100.0 / static_cast<double>(ticked))));
            report.lastType = fleet.code;
            // Without a stations function the fleet gets its header and no station.
            for (const std::string& iata : sources.stations ? sources.stations(fleet.code) : std::vector<std::string>()) {
                // Asked before the flights are fetched, so a station not visited adds nothing to
                // the flight total or to lastStation.
                if (sink.stopRequested()) {
                    report.stopped = true;
                    break;
                }
                const StationFlights flights = sources.flights ? sources.flights(iata, fleet.code) : StationFlights();
                report.flights += flights.count;
                report.lastStation = iata;
                sink.waitWhilePaused();
                writer.station(iata, fleet.code, flights);
            }
            ++done;
        }
        // The break above leaves the station loop only; this one ends the fleets. It also asks the
        // sink again, so a stop requested during a fleet's last station is recorded.
        if (report.stopped || sink.stopRequested()) {
            report.stopped = true;
            break;
        }
    }
    return report;
}

} // namespace orb
