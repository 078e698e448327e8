#pragma once
// Paints the display value object of the shown aerodrome into the main window's aerodrome panel:
// header fields, runway labels, frequencies, ILS, procedures, MSA, navaids and local time.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "charts/RunwayChart.h"

namespace orb {

class MainControlsWidget;

class AerodromePanel {
public:
    explicit AerodromePanel(MainControlsWidget& controls) : controls_(controls) {}

    // Writes every control the display fills. In export mode only the header is written.
    void paint(const AerodromeDisplay& display);
    // What the runway chart hands back: its navaid list, the runway tooltips, the legend.
    void paintChartResult(const ChartResult& chart);

private:
    void paintHeader(const AerodromeDisplay& display);
    void paintRunways(const AerodromeDisplay& display);
    void paintLists(const AerodromeDisplay& display);
    void paintMsa(const AerodromeDisplay& display);
    void paintVisibility(const AerodromeDisplay& display);

    MainControlsWidget& controls_;
};

} // namespace orb
