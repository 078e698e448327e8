#pragma once
// The list-operation scans: which aerodromes of the list meet a scan's condition, computed from
// each aerodrome's display values (not by showing each one in the window).
#include "aerodromeinfo/AerodromeDisplay.h"

#include <string>
#include <vector>

namespace orb {

// The short-runway scan: the longest runway does not reach the runway-length threshold (the
// header's T(13) is not green).
bool hasShortRunway(const AerodromeDisplay& display);

// The no-chart scan: the runway chart would not be drawn for the aerodrome.
bool hasNoChart(const AerodromeDisplay& display);

// Liste.txt: every result line followed by CR LF, and one more line end.
std::string listeTxt(const std::vector<std::string>& results);

} // namespace orb
