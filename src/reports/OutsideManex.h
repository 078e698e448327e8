#pragma once
// The company-info blocks of the aerodromes outside the Manex (listed but absent from the status
// file): what the aerodrome display shows of each one (MSA, adequate runways with minima, ILS,
// navaids, frequencies, cycle validity) as <Text> items.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "charts/AdequateRunways.h"

#include <set>
#include <string>
#include <vector>

namespace orb {

struct OutsideManexOptions {
    // The remark aerodrome (Text2(5), upper case) and its text (Text2(6)); no remark when the
    // code box still holds its placeholder "OACI" or is empty.
    std::string remarkIcao;
    std::string remarkText;
    double minDistanceOutsideEuropeM = 1500; // MiniPisteDirect(0)
    double minDistanceEuropeM = 1200;        // MiniPisteDirect(1)
    double minWidthM = 30;                   // MiniPisteDirect(2)
};

// The codes of `listed` that the status file does not hold, in list order.
std::vector<std::string> outsideManexCodes(const std::vector<std::string>& listed, const std::set<std::string>& manex);

// The block of one aerodrome (UTF-8 markup, texts escaped, CR LF line ends, ended by one).
std::string outsideManexBlock(const AerodromeDisplay& display, const OutsideManexOptions& options,
                              const ApproachMinimaLookup& minimaOf);

} // namespace orb
