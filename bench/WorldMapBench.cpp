// The world map's overlay: one drawing (ring points, segments, markers, and in the sun mode the
// night lines and their thinning) and its painting onto a recording canvas, as at each search or
// sun-mode drawing. Target: under 50 µs a drawing.
#include "charts/RecordingCanvas.h"
#include "worldmap/WorldMapOverlay.h"
#include "worldmap/WorldMapPainter.h"

#include <benchmark/benchmark.h>

namespace {

void drawAndPaint(benchmark::State& state, orb::MapDrawing drawing) {
    orb::WorldMapOverlay overlay;
    overlay.aerodromeMarker =
        orb::positionMarkerCorner(49, 2.5, orb::kMapPictureTw.width, orb::kMapPictureTw.height);
    for (auto _ : state) {
        orb::traceWorldMap(overlay, drawing);
        orb::RecordingCanvas canvas(orb::kMapFrameWidthTw, orb::kMapFrameHeightTw);
        orb::paintWorldMapOverlay(canvas, overlay);
        benchmark::DoNotOptimize(canvas.items().data());
    }
}

// Radius search around LFPG at 2000 NM: 73 ring points, the finest step.
void BM_WorldMapOverlay_Ring2000(benchmark::State& state) {
    drawAndPaint(state, {{49.0164, 2.5578}, 2000, orb::MapMode::Normal});
}
BENCHMARK(BM_WorldMapOverlay_Ring2000)->Unit(benchmark::kMicrosecond);

// The sun mode: 61 ring points, 60 night lines thinned, the sun and moon markers.
void BM_WorldMapOverlay_Sun(benchmark::State& state) {
    drawAndPaint(state, {{-23, -75}, 5400, orb::MapMode::Sun});
}
BENCHMARK(BM_WorldMapOverlay_Sun)->Unit(benchmark::kMicrosecond);

} // namespace
