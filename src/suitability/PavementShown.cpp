/*
 * Decides how much of the pavement window a request changes, by comparing the request with what is
 * shown. The aerodrome and cycle are compared first; only when they match does pavementLoad ask
 * requestedRunwayRow for the row and compare that.
 */
#include "suitability/PavementShown.h"

#include <algorithm>

namespace orb {

int requestedRunwayRow(const PavementAerodrome& aerodrome, const PavementRequest& request, int shownRow) {
    const std::vector<std::string> designators = aerodrome.designatorList();
    const int count = static_cast<int>(designators.size());
    if (count == 0) {
        return -1;
    }
    switch (request.runway) {
    case RunwayWanted::AsShown:
        return shownRow >= 0 && shownRow < count ? shownRow : 0;
    case RunwayWanted::First:
        return 0;
    case RunwayWanted::Designator: {
        const auto found = std::find(designators.begin(), designators.end(), request.designator);
        return found == designators.end() ? 0 : static_cast<int>(found - designators.begin());
    }
    case RunwayWanted::Row:
        // A row outside the list gives -1, whereas an unknown designator falls back to the first
        // row.
        return request.row >= 0 && request.row < count ? request.row : -1;
    }
    return -1;
}

PavementLoad pavementLoad(const PavementShown& shown, const PavementRequest& request) {
    if (shown.cycle.empty() || shown.code != request.code || shown.cycle != request.cycle ||
        !(shown.aerodrome == request.aerodrome)) {
        return PavementLoad::Aerodrome;
    }
    // Tested before the edited flag, so that asking for the runway as shown keeps what the user
    // typed.
    if (request.runway == RunwayWanted::AsShown) {
        return PavementLoad::Nothing;
    }
    const int row = requestedRunwayRow(shown.aerodrome, request, shown.runway);
    // The same row with edited fields goes on to Runway, which brings the published figures back.
    if (row < 0 || (row == shown.runway && !shown.fieldsEdited)) {
        return PavementLoad::Nothing;
    }
    return PavementLoad::Runway;
}

} // namespace orb
