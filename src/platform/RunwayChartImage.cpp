/*
 * Runs TraceCarte on one of two canvases: a recorder of size 0 by 0 when there is nothing to
 * paint, or a painter over a new image.
 */
#include "platform/RunwayChartImage.h"

#include "charts/RecordingCanvas.h"
#include "platform/QPainterCanvas.h"

namespace orb {

RenderedChart renderRunwayChart(const AerodromeDisplay& display, QSize size, const ChartOptions& options,
                                const ChartSettings& settings) {
    RenderedChart rendered;
    if (size.isEmpty()) {
        RecordingCanvas nowhere(0, 0);
        rendered.result = TraceCarte(nowhere, display, options, settings);
        return rendered;
    }
    // QImage leaves new pixels uninitialised: the picture holds only what the drawing paints.
    rendered.image = QImage(size, QImage::Format_RGB32);
    {
        QPainterCanvas canvas(rendered.image); // painting ends with the canvas
        rendered.result = TraceCarte(canvas, display, options, settings);
    }
    return rendered;
}

} // namespace orb
