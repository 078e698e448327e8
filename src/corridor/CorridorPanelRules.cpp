/*
 * Applies the consequences of a choice on the corridor panel to the caller's state: a released
 * fleet box settles the boxes and the criteria first, then the width rule reads the criteria just
 * set.
 */
#include "corridor/CorridorPanelRules.h"

#include "common/VbText.h"

namespace orb {

void fleetBoxReleased(CorridorPanelState& state, int index, const std::string& storedWidthNm) {
    if (index < 0 || index >= kFleetBoxCount) {
        return;
    }
    // Runs before the loop below, so the tick lasts only when the released box is this one: it
    // cannot be unticked while the company lists are hidden.
    if (!state.companyListsShown) {
        state.fleetBoxes[kAllFleetsBox] = true;
    }
    for (int box = 0; box < kFleetBoxCount; ++box) {
        if (box != index) {
            state.fleetBoxes[box] = false;
        }
    }
    switch (index) {
    case 1: case 4: case 11: case 12:
        state.etopsCriteria = true;
        break;
    case 3: case 5: case 8:
        state.etopsCriteria = false;
        break;
    case 9:
        state.etopsCriteria = true;
        // Set after the loop, which would otherwise clear it.
        state.fleetBoxes[5] = true;
        break;
    case 10:
        state.etopsCriteria = false;
        state.fleetBoxes[5] = true;
        break;
    default:
        break;
    }
    etopsCriteriaChanged(state, storedWidthNm);
}

void etopsCriteriaChanged(CorridorPanelState& state, const std::string& storedWidthNm) {
    if (state.etopsCriteria) {
        state.widthNm = kEtopsCorridorWidthNm;
        state.widthFrameShown = false;
        return;
    }
    state.widthNm = storedWidthNm.empty() ? "100" : storedWidthNm;
    // With circlesTrack the frame keeps its earlier state, even hidden.
    if (!state.circlesTrack) {
        state.widthFrameShown = true;
    }
}

bool deviationAngleShown(int trackIndex) { return trackIndex == 0 || trackIndex == 1; }

std::optional<std::string> resultLineCode(const std::string& line) {
    const std::string_view code = trim(line);
    if (code.size() != 4) {
        return std::nullopt;
    }
    return std::string(code);
}

} // namespace orb
