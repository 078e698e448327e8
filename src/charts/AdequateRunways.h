#pragma once
// The adequate runways of an aerodrome as the thumbnail and the company-info blocks list them:
// a runway whose landing distance (length less the displaced threshold) exceeds a minimum and
// whose width reaches a minimum, with the first word of the minima of each of its approaches.
#include "aerodromeinfo/AerodromeDisplay.h"

#include <functional>
#include <string>
#include <vector>

namespace orb {

// One adequate runway, read from its label "RW09L 3000m X 45m [086°]".
struct AdequateRunway {
    std::string designator; // "09L"
    std::string lengthM;    // "3000"
    std::string landingM;   // "2696" with a displaced threshold, empty without
    std::string width;      // "x45"
    std::string minima;     // the first word of the first approach's minima; empty without approach
};

// The minima text of one approach-types line ("RW09L: ILS VOR ").
using ApproachMinimaLookup = std::function<std::string(const std::string& approachLine)>;

// In label order. A figure a label lacks keeps the previous runway's (the labels are read one
// after the other with the same figures); a label whose text comes out empty is left out, and so
// is one whose figures are refused (RunwayLabel::figureRefusal), with its log line added to
// `refused` when given.
std::vector<AdequateRunway> adequateRunways(const AerodromeDisplay& display, double minDistanceM,
                                            double minWidthM, const ApproachMinimaLookup& minimaOf,
                                            std::vector<std::string>* refused = nullptr);

} // namespace orb
