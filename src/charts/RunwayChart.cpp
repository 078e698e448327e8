/*
 * Turns an aerodrome display into a runway chart, either painted on a canvas or worked out only as
 * the data that goes with it. Both routes run planChart first, which lays out the runways, frames
 * them in the picture and fills the result, so the same size, options and settings give the same
 * data with or without painting. Neither route changes the display. A separate call writes the
 * result back, and as the tooltips it writes are also input to the layout, it has to come after
 * the chart.
 */
#include "charts/RunwayChart.h"

#include "charts/RunwayChartLayout.h"
#include "charts/RunwayChartPainters.h"

#include <algorithm>

namespace orb {
namespace {

// From this many runway labels on, the legend would cover the chart.
constexpr std::size_t kLabelsHidingLegend = 17;

// The chart's data, and the data it hands back, for a picture of the given size.
struct ChartPlan {
    ChartLayout layout;
    ChartProjection projection;
    ChartResult result;
};

ChartPlan planChart(const AerodromeDisplay& display, const ChartOptions& options, double widthTw,
                    double heightTw, const ChartSettings& settings) {
    ChartLayout layout = layOutChart(display, options, settings);
    ChartResult result;
    result.pisteToolTips = std::move(layout.toolTips); // the painters need neither
    result.surfaceLines = std::move(layout.surfaceLog);
    // The zero scale of a chart whose points all coincide is replaced before anything is
    // projected, so the runways of such a chart land on its centre.
    const ChartProjection projection =
        frameChart(layout.extent, widthTw, heightTw, options.zoom, settings.marginDivisor);
    // An empty picture keeps the legend and gets no navaid lines, but its tooltips and surface log
    // are still returned.
    if (widthTw > 0 && heightTw > 0) {
        if (settings.referenceMarkAndLegend) {
            // Counts labels, not drawn runways: 17 labels of which 3 have unreadable positions
            // leave 14 runways and still hide the legend.
            result.hideLegend = layout.labelsInPass >= kLabelsHidingLegend;
        }
        if (options.showNavaids == 1) {
            result.navaidLines = chartNavaidList(projection, display.navaids);
        }
    }
    return {std::move(layout), projection, std::move(result)};
}

} // namespace

ChartResult chartResult(const AerodromeDisplay& display, const ChartOptions& options, double widthTw,
                        double heightTw, const ChartSettings& settings) {
    return planChart(display, options, widthTw, heightTw, settings).result;
}

void keepChartResult(AerodromeDisplay& display, ChartResult result) {
    const std::size_t labelled = std::min(result.pisteToolTips.size(), display.runwayLabels.size());
    for (std::size_t i = 0; i < labelled; ++i) {
        display.runwayLabels[i].toolTip = std::move(result.pisteToolTips[i]);
    }
    if (result.hideLegend) {
        for (std::size_t k = 0; k < 4; ++k) {
            display.legend[k] = false;
        }
    }
    // Tested before the list is moved away two lines below, after which its content could no
    // longer be relied on.
    display.visibility.emptySectionNotices[kNoNavaidInChartNotice] = result.navaidLines.empty();
    display.chart.drawn = true;
    display.chart.navaidLines = std::move(result.navaidLines);
    display.chart.surfaceLog = std::move(result.surfaceLines);
}

ChartResult TraceCarte(Canvas& canvas, const AerodromeDisplay& display, const ChartOptions& options,
                       const ChartSettings& settings) {
    ChartPlan plan = planChart(display, options, canvas.widthTw(), canvas.heightTw(), settings);
    const ChartLayout& layout = plan.layout;
    const ChartPaint paint{canvas, plan.projection, settings};

    paintBackground(paint, layout.noRunway);
    if (!(canvas.widthTw() > 0 && canvas.heightTw() > 0)) {
        // A member of a local variable is not moved implicitly on return; without std::move the
        // lists would be copied.
        return std::move(plan.result);
    }

    for (const ChartRunway& runway : layout.runways) {
        paintRunway(paint, runway);
        if (runway.ils) {
            paintIlsArrow(paint, *runway.ils);
        }
    }
    if (settings.referenceMarkAndLegend && layout.reference) {
        paintReferenceMark(paint, *layout.reference, display.header.icao);
    }

    // A designator whose number is in no row of the offset table keeps the previous runway's.
    DesignatorOffset offset;
    // A second loop, so that the threshold discs and designators lie over the lines of all
    // runways, not just their own.
    for (const ChartRunway& runway : layout.runways) {
        // A designator without a readable number also keeps the previous offset. Before the first
        // match that is 0, 0, which puts the text's corner on the threshold point.
        if (runway.designatorNumber) {
            offset = designatorOffset(*runway.designatorNumber, runway.side).value_or(offset);
        }
        paintThreshold(paint, runway, offset);
    }

    if (options.showNavaids == 1) {
        paintNavaids(paint, display.navaids);
    }
    return std::move(plan.result);
}

std::optional<AerodromeDisplay> chartedDisplayOf(std::string_view icao, const AerodromeIndex& aerodromes,
                                                 const NavaidIndex& navaids, const DisplayInputs& inputs,
                                                 const ChartOptions& chart) {
    const AerodromeRecord* record = aerodromes.find(icao);
    if (!record) {
        return std::nullopt;
    }
    AerodromeDisplay display = computeDisplay(*record, aerodromes, navaids, inputs);
    if (display.followUps.drawRunwayChart) {
        // Uses the default picture size and settings. The result is complete before
        // keepChartResult changes the display it was read from.
        keepChartResult(display, chartResult(display, chart));
    }
    return display;
}

} // namespace orb
