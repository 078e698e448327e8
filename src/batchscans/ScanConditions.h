#pragma once
// The list-operation scans: which aerodromes of the list meet a scan's condition, computed from
// each aerodrome's display values and fleet-status panel (not by showing each one in the window).
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/StatusPanelView.h"

#include <optional>
#include <string>
#include <vector>

namespace orb {

// The short-runway scan: the longest runway does not reach the runway-length threshold (the
// header's T(13) is not green).
bool hasShortRunway(const AerodromeDisplay& display);

// The no-chart scan: the runway chart would not be drawn for the aerodrome.
bool hasNoChart(const AerodromeDisplay& display);

// Whether an FMS database holds the aerodrome for one of the fleets the scans name: LabFMS(0)
// "B772", (1) the whole 777, (2) "B773", (3) "A320" or (5) "A340" is not red.
bool codedInFms(const StatusPanelView& status);

// The scan "En NDB mais pas au Manex": for an aerodrome at level 0 or without status record
// ("Infra:0" or "Inconnu"), " " followed by "B772 ", "B773 ", "A320 ", "A340 " for each of these
// fleets whose FMS database holds it; nullopt when it has another level or no such fleet.
std::optional<std::string> fmsFleetsOutsideDocumentation(const StatusPanelView& status);

// Liste.txt: every result line followed by CR LF, and one more line end.
std::string listeTxt(const std::vector<std::string>& results);

} // namespace orb
