#pragma once
// The printable HTML reports of the corridor analyses: a first page with the title, the filter,
// the linked result list and the legend, then two rows of two aerodrome thumbnails per page.
#include "corridor/CorridorTypes.h"

#include <functional>
#include <string>

namespace orb {

// The filter line: "Terrains Manex, " or "Tous les terrains, ", then one item per ticked fleet
// box, the last ", " made ".". `flightPlanWording` names the PPV box as the flight-plan corridor
// does; `tubeWording` as the route tube does (which also names the 380).
std::string reportFilterText(const CorridorOptions& options, bool flightPlanWording, bool tubeWording = false);

// The corridor report (great circle, deviations and flight plan).
std::string corridorReportHtml(const CorridorResult& result, const CorridorOptions& options);

// The route tube's report; `describe` gives "CODE (IATA) Name" of a code.
std::string tubeReportHtml(const CorridorResult& result, const CorridorOptions& options,
                           const std::function<std::string(const std::string&)>& describe);

} // namespace orb
