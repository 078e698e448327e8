/*
 * Draws the notice, the fleet legend and the security level over a chart picture. overlayInputs
 * first reduces the status view to a plain value, and drawChartOverlay then works from that value
 * and the canvas size alone.
 */
#include "reports/ChartOverlay.h"

#include <utility>

namespace orb {
namespace {

// The legend's fleets in drawing order: the fleet label and the text written in its box.
constexpr std::pair<std::size_t, const char*> kLegendFleets[] = {
    {7, "A318"}, {9, "A319"}, {3, "A320"}, {10, "A321"}, {5, "A330"},
    {13, "B787"}, {0, "B772"}, {2, "B773"}, {12, "B77F"},
};

// Colours hold red in the low byte, so 0x80FF is red 255 with green 128. kRed also marks a fleet
// to leave out of the legend, so changing it would change which boxes are drawn.
constexpr int kRed = 255;
constexpr int kOrange = 0x80FF;

} // namespace

OverlayInputs overlayInputs(const StatusPanelView& view, std::string cycle, bool companyNetwork) {
    OverlayInputs inputs;
    inputs.cycle = std::move(cycle);
    inputs.companyNetwork = companyNetwork;
    for (std::size_t i = 0; i < kFleetLabelCount; ++i) {
        inputs.fleetColours[i] = view.fleets[i].backColour;
    }
    // A code listed both ways shows both icons: red wins over orange.
    const SecurityIcons icons = securityIconsOf(view);
    inputs.securityRed = icons.red;
    inputs.securityOrange = icons.orange;
    return inputs;
}

std::string overlayNotice(const std::string& cycle) {
    return "© Velanor - Cycle " + cycle;
}

void drawChartOverlay(Canvas& canvas, const OverlayInputs& inputs) {
    const double W = canvas.widthTw();
    const double H = canvas.heightTw();
    canvas.text({W - 2300, H - 220}, overlayNotice(inputs.cycle),
                TextStyle{inputs.companyNetwork ? 0xF0F0F0 : 0xE6E6E6, 4, false});

    // Position in box widths, moved on only after a box is drawn, so a skipped fleet leaves no
    // gap. With all nine, B787 is the sixth: n = 5 puts it at 2500 to 3000, then n = 5.9 starts
    // B772 at 2950.
    double n = 0;
    for (const auto& [label, type] : kLegendFleets) {
        const int colour = inputs.fleetColours[label];
        if (colour == kRed) {
            continue;
        }
        canvas.filledRect({500 * n, H - 220}, {500 * (n + 1), H - 60}, colour, DrawMode::Mask);
        canvas.text({500 * n + 10, H - 210}, type, TextStyle{0, 8, false});
        n += std::string_view(type) == "B787" ? 0.9 : 1.0;
    }

    if (inputs.securityRed || inputs.securityOrange) {
        const int colour = inputs.securityRed ? kRed : kOrange;
        const TextStyle large{colour, 18, false};
        canvas.text({0, 0}, "SECURITY", large);
        canvas.text({0, 300}, "LEVEL", large);
        canvas.text({0, 600}, inputs.securityRed ? "RED" : "ORANGE", large);
    }
}

} // namespace orb
