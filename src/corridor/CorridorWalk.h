#pragma once
// The corridor analyses behind "Calcul": the walk along the great circle or a track pushed to one
// side of it, and the walk along an entered flight plan. Each checks the codes and the width
// first, walks the route searching a circle at every point, widens where nothing qualifies, then
// searches the two end circles. Runs with a progress sink that can stop it between points.
#include "common/JobRunner.h"
#include "corridor/CorridorTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// Half-widths of the ETOPS stages in metres: 420, 840, 1260, 1449 Nm.
inline constexpr double kEtopsStageHalfWidthM[] = {777840, 1555680, 2333520, 2683548};

// No circle of the corridor tools is wider than half the earth's circumference.
inline constexpr double kMaxCircleRadiusNm = 10800;

// A number of nautical miles the user typed (the corridor width, the end circles, the circle
// radii asked for): digits with at most one decimal point or comma, blanks around it, a "+" before
// it and the unit "Nm" (any case) after it allowed, above 0 and at most `maxNm`; nullopt otherwise
// ("abc", "-50", "1e9", "0", "150 km").
std::optional<double> typedNauticalMiles(std::string_view text, double maxNm);

// The corridor width in Nm of a typed text: typedNauticalMiles with no upper bound ("420 Nm",
// "+420" and "420" alike).
std::optional<double> corridorWidthNm(const std::string& text);

// The typed text without a trailing unit "Nm" (any case): "150 Nm" -> "150 ".
std::string_view withoutNauticalMileUnit(std::string_view text);

// The number part of a typed number of nautical miles: without the blanks around it, the unit
// and a "+" before it ("+420 Nm" -> "420"); the files named after a width carry it.
std::string_view typedNauticalMilesText(std::string_view text);

// An end-circle radius the user typed (CerclDep, CerclDes), in Nm: a number as typedNauticalMiles
// reads it, from 0 to kMaxCircleRadiusNm; 0 is how an end circle is dropped. nullopt for anything
// else ("abc", "-50", "", "1e9").
std::optional<double> endCircleRadiusNm(std::string_view text);

// The refusal of an end-circle radius that endCircleRadiusNm refuses, naming it: "Le rayon du
// cercle à destination « -50 » n'est pas ..."; empty for a radius that can be used. `place` is
// "au départ" or "à destination".
std::string endCircleRadiusRefusal(std::string_view place, const std::string& radiusNm);

inline constexpr const char* kNoFlightPlanMessage = "Veuillez d'abord entrer un OFP Lido ! (et faire le fichier KML)";

// The checks every run makes before it starts: the route codes (checkRouteCodes, on an empty
// index when there is none) and, for the runs along the flight plan, at least one point.
// The French message of the first fault, or empty; the checked codes are set either way.
std::string checkRun(const CorridorOptions& options, const CorridorData& data, bool needsFlightPlan,
                     std::string& checkedDeparture, std::string& checkedDestination);

// "<n> Terrain listé." below 2, else "<n> Terrains listés.".
std::string listedCaption(std::size_t count);

// Whether the run lists every aerodrome: "Tout" ticked, or no box ticked that filters (the run
// then ticks "Tout").
bool listsEveryFleet(const CorridorOptions& options);
// Label21(6) as a run sets it before its walk: "Terrains :" when it lists every aerodrome, else
// "Terrains adéquats:"; the route tube's " Cercles d'influence inscrits".
std::string listCaption(const CorridorOptions& options);

// A run refused by its checks: the refusal and the checked codes, with the panel as every run
// leaves it before its checks (no line, no key, no code, "0 Terrain listé.", listCaption), so no
// earlier run's aerodromes outlive it.
CorridorResult refusedRun(const CorridorOptions& options, std::string refusal, std::string departure,
                          std::string destination);

// The two codes trimmed and upper-cased, checked: four letters or digits each, distinct, both in
// the aerodrome file with a readable position. The French message of the first fault, or empty.
std::string checkRouteCodes(const std::string& departure, const std::string& destination, const AerodromeIndex& index,
                            std::string& checkedDeparture, std::string& checkedDestination);

struct PlanPoint {
    double latDeg = 0;
    double lonDeg = 0;
};
// The points of a route list ("identifier|NddMM.mEdddMM.m" lines), in order, read by the one
// plan-position reader (kml/RouteKml.h); the marker lines (blank position) and positions that do
// not read are left out. A run refuses a plan holding an unreadable position before it gets here.
std::vector<PlanPoint> flightPlanPoints(const std::vector<std::string>& routeList);

// The run for the panel's track: great circle, either deviation, or the flight plan (the route
// tube has its own run). A refused run is refusedRun's.
CorridorResult runCorridor(const CorridorOptions& options, const CorridorData& data, ProgressSink& sink);

// The corridor file names: "<A>_<B><S><D>" for the KML file (no extension) and
// "Couloir<A>_<B><S>.html" for the report; S is "_Etops" with the ETOPS criteria, else
// "_<width>Nm"; D is "_DX", "_GX", "_Brevanta" or nothing by the track.
std::string corridorKmlName(const std::string& departure, const std::string& destination, bool etopsCriteria,
                            const std::string& widthNm, CorridorTrack track);
std::string corridorReportName(const std::string& departure, const std::string& destination, bool etopsCriteria,
                               const std::string& widthNm);

} // namespace orb
