#pragma once
// The rules that tie the corridor panel's choices together: the fleet boxes are exclusive and
// set the ETOPS criteria, the criteria set the width, the track shows the angle choice, and a
// line of the result list names the aerodrome to show.
#include "corridor/CorridorTypes.h"

#include <optional>
#include <string>

namespace orb {

struct CorridorPanelState {
    std::array<bool, kFleetBoxCount> fleetBoxes{}; // cbfms
    bool etopsCriteria = false;   // Check18
    std::string widthNm = "100";  // TCouloir
    bool widthFrameShown = true;  // FraTCOULOIR
    bool circlesTrack = false;    // Option5(4) "Cercles Influence" selected
    bool companyListsShown = false; // Image7 shown
};

// A mouse release over fleet box `index` (its own tick already toggled by the click): "Tout" is
// ticked when the lists are the whole world's, every other box is unticked, the box's ETOPS rule
// applies (777, 787, 330, 772, 773 tick the criteria; 320, ZQ5, 380, 340 untick them; 330 and
// 340 also tick ZQ5), then the criteria's width rule.
void fleetBoxReleased(CorridorPanelState& state, int index, const std::string& storedWidthNm);

// The width rule of the ETOPS criteria: ticked, the width "840" and its frame hidden; unticked,
// the stored width ("100" when none) and the frame shown unless the route tube is chosen.
void etopsCriteriaChanged(CorridorPanelState& state, const std::string& storedWidthNm);

// Whether the angle choice "10°"/"25°" is shown for the track of Option5(index).
bool deviationAngleShown(int trackIndex);

// The aerodrome code of a result line: the trimmed line when it has exactly four characters.
std::optional<std::string> resultLineCode(const std::string& line);

} // namespace orb
