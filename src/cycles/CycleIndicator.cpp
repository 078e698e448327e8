/*
 * Compares the record's cycle with today's by their order numbers and derives the caption, colour
 * and validity text from the result.
 */
#include "cycles/CycleIndicator.h"

#include "common/Airac.h"
#include "common/VbText.h"

namespace orb {

CycleIndicator MajInfoCycle(std::string_view recordCycle, LocalDateTime now) {
    CycleIndicator out;
    const int r = cycleOrder(recordCycle);
    const int c = cycleOrder(CycleCourant(now));
    out.toolTip = ValiditeCycle(recordCycle);
    const std::string bothDates(trim(Mid(out.toolTip, 3)));
    if (r > c) {
        out.caption = "Cycle prochain";
        // Windows colours hold blue in the high byte and red in the low one: this is blue, 128 is
        // dark red and 32768 dark green.
        out.colour = 0xFF0000;
        out.validityLine = bothDates;
    } else if (r < c) {
        out.caption = "Information Périmée";
        out.colour = 128;
        out.validityLine = bothDates;
    } else {
        out.caption = "Cycle en cours";
        out.colour = 32768;
        // The separator is four characters long, hence the + 4: a text ending in " au 12/06" gives
        // "--> 12/06".
        const std::size_t au = out.toolTip.find(" au ");
        out.validityLine = au == std::string::npos ? std::string("--> ")
                                                   : "--> " + std::string(trim(out.toolTip.substr(au + 4)));
    }
    out.caption += " (" + std::string(recordCycle) + ") ";
    // Without this, an empty code would still show a caption with empty brackets.
    if (recordCycle.empty()) {
        out.caption.clear();
    }
    return out;
}

} // namespace orb
