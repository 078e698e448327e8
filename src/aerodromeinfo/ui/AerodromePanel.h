#pragma once
// Paints the display value object of the shown aerodrome into the main window's aerodrome panel:
// header fields, runway labels, frequencies, ILS, procedures, MSA, navaids and local time.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "charts/RunwayChart.h"

#include <QObject>

namespace orb {

class MainControlsWidget;

class AerodromePanel : public QObject {
    Q_OBJECT
public:
    explicit AerodromePanel(MainControlsWidget& controls, QObject* parent = nullptr);

    // Opens procedure page `index` (0 approaches, 1 STARs, 2 SIDs) under its underlined tab.
    void LabPROC_Click(int index);
    // A press on a tab gives it its colour, and every page takes the colour of its tab.
    void LabPROC_MouseDown(int index);

    // Writes every control the display fills. In export mode only the header is written.
    void paint(const AerodromeDisplay& display);
    // What the runway chart hands back: its navaid list, the runway tooltips, the legend.
    void paintChartResult(const ChartResult& chart);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintHeader(const AerodromeDisplay& display);
    void paintRunways(const AerodromeDisplay& display);
    void paintLists(const AerodromeDisplay& display);
    void paintMsa(const AerodromeDisplay& display);
    void paintVisibility(const AerodromeDisplay& display);
    // Lays the strip Picture2 under the chosen tab, in its colour.
    void placeTabStrip();

    MainControlsWidget& controls_;
    int chosenTab_ = -1; // the procedure page shown, -1 before the first
};

} // namespace orb
