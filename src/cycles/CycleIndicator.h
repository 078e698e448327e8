#pragma once
// Whether the record on display belongs to the current cycle, a later one or an expired one.
#include "common/Clock.h"

#include <string>
#include <string_view>

namespace orb {

struct CycleIndicator {
    std::string caption;       // InfoCYC: "Cycle en cours (2405) "
    int colour = 128;          // Windows colour of InfoCYC and of the validity line
    std::string validityLine;  // Label2(39)
    std::string toolTip;       // InfoCYC's tool tip: the validity text of the record's cycle
};

// `recordCycle` is the record's "cy" code (T(3)); today's cycle is taken at `now`.
CycleIndicator MajInfoCycle(std::string_view recordCycle, LocalDateTime now);

} // namespace orb
