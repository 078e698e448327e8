#pragma once
// What the briefing page's chart picture carries over the runway chart: a faint notice with the
// cycle, a legend of the fleets that have a usable status at the aerodrome (one box tinted in
// each fleet's status colour, so the chart's lines show through) and the security level in large
// coloured letters. Drawn on a copy of the chart's picture, never on the chart shown.
#include "aerodromeinfo/StatusPanelView.h"
#include "charts/Canvas.h"

#include <array>
#include <string>

namespace orb {

struct OverlayInputs {
    std::string cycle;          // T(3), for the notice
    bool companyNetwork = false; // Check1 "Reseau ZQ": a lighter notice
    // labAvion(i) back colours after the status refresh (red 255: no usable status).
    std::array<int, kFleetLabelCount> fleetColours{};
    bool securityRed = false;    // Image5(4) shown
    bool securityOrange = false; // Image5(5) shown
};

// The inputs from the status panel of the aerodrome and its cycle.
OverlayInputs overlayInputs(const StatusPanelView& view, std::string cycle, bool companyNetwork);

// "© Velanor - Cycle <cycle>".
std::string overlayNotice(const std::string& cycle);

// Draws the overlay on `canvas` (the chart, W x H twips). Legend boxes are 500 twips wide from
// the left edge, from H - 220 to H - 60; a fleet without a usable status takes no place; the box
// after the B787 one starts 450 twips after it (it overlaps its last 50). Red wins over orange.
void drawChartOverlay(Canvas& canvas, const OverlayInputs& inputs);

} // namespace orb
