#pragma once
// Paints the fleet-status panel of the main window from its value: the fleet labels labAvion and
// their "RCF"/"ERA" boxes TERA, the FMS labels LabFMS, the badges Label30 and the star, the radius
// T(14), the AMM labels Label108 over the chart, the frames FraZQ and the button Btn(55). Every
// control is written from the value, so nothing of an earlier aerodrome stays.
#include "aerodromeinfo/StatusPanelView.h"

namespace orb {

class ControlTree;

void paintStatusPanel(ControlTree& controls, const StatusPanelView& view);

// Places the badge row and the AMM labels for the chart's present size (after a resize).
void placeStatusPanelItems(ControlTree& controls, const StatusPanelView& view);

// EffaceTERA: hides and empties every "RCF"/"ERA" box.
void clearEraRcfBoxes(ControlTree& controls);

} // namespace orb
