#pragma once
// Paints the fleet-status panel of the main window from its value: the fleet labels labAvion,
// the FMS labels LabFMS (back colour, caption, tool tip) and the infrastructure caption Label30(3).
#include "fleetstatus/StatusPanelView.h"

namespace orb {

class MainControlsWidget;

void paintStatusPanel(MainControlsWidget& controls, const StatusPanelView& view);

} // namespace orb
