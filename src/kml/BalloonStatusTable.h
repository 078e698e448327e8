#pragma once
// The fleet status table of a fleet placemark's balloon: for ten aircraft types, the airline's
// status of the aerodrome and how far that type's FMS database covers it, read from the colours of
// the fleet-status panel.
#include "aerodromeinfo/StatusPanelView.h"

#include <string>
#include <string_view>

namespace orb::kml {

// One FMS cell for the database key "B772", "B773", "B787", "A350", "A340" or "A320"; empty for
// another key or a colour outside the key's table.
std::string fmsCell(const StatusPanelView& status, std::string_view key);

// The whole table, 12 lines ended by CR LF: the header, ten rows and "</Table>". A row whose FMS
// colour is unknown gets an empty cell, so that every row has three cells. `adequateRose` colours
// the status-1 cell "#FF00FF" (else "#FF9900").
std::string statusTable(const StatusPanelView& status, bool adequateRose = true);

} // namespace orb::kml
