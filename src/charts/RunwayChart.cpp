#include "charts/RunwayChart.h"

#include "charts/RunwayChartLayout.h"
#include "charts/RunwayChartPainters.h"

namespace orb {
namespace {

// From this many runway labels on, the legend would cover the chart.
constexpr std::size_t kLabelsHidingLegend = 17;

} // namespace

ChartResult TraceCarte(Canvas& canvas, const AerodromeDisplay& display, const ChartOptions& options,
                       const ChartSettings& settings) {
    ChartLayout layout = layOutChart(display, options, settings);
    ChartResult result;
    result.pisteToolTips = std::move(layout.toolTips);
    result.surfaceLines = std::move(layout.surfaceLog);

    // The zero scale of a chart whose points all coincide is replaced before anything is
    // projected, so the runways of such a chart land on its centre.
    const ChartProjection projection = frameChart(layout.extent, canvas.widthTw(), canvas.heightTw(),
                                                  options.zoom, settings.marginDivisor);
    const ChartPaint paint{canvas, projection, settings};

    paintBackground(paint, layout.noRunway);
    if (!(canvas.widthTw() > 0 && canvas.heightTw() > 0)) {
        return result;
    }

    for (const ChartRunway& runway : layout.runways) {
        paintRunway(paint, runway);
        if (runway.ils) {
            paintIlsArrow(paint, *runway.ils);
        }
    }
    if (settings.referenceMarkAndLegend) {
        result.hideLegend = layout.labelsInPass >= kLabelsHidingLegend;
        if (layout.reference) {
            paintReferenceMark(paint, *layout.reference, display.header.icao);
        }
    }

    // A designator whose number is in no row of the offset table keeps the previous runway's.
    DesignatorOffset offset;
    for (const ChartRunway& runway : layout.runways) {
        if (runway.designatorNumber) {
            offset = designatorOffset(*runway.designatorNumber, runway.side).value_or(offset);
        }
        paintThreshold(paint, runway, offset);
    }

    if (options.showNavaids == 1) {
        paintNavaids(paint, display.navaids);
        result.navaidLines = chartNavaidList(projection, display.navaids);
    }
    return result;
}

} // namespace orb
