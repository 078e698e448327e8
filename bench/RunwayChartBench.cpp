// The runway chart of every aerodrome of the world sample drawn one after the other, on the
// recording canvas (the drawing's own cost: layout, projection, painters). The display objects
// are computed once beforehand; the time per chart is the counter per_chart_us.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "charts/RecordingCanvas.h"
#include "charts/RunwayChart.h"

#include <benchmark/benchmark.h>

namespace {

const std::filesystem::path kSample = ORBELINS_SAMPLE_DIR;

const std::vector<orb::AerodromeDisplay>& worldDisplays() {
    static const std::vector<orb::AerodromeDisplay> displays = [] {
        const orb::AerodromeIndex world = orb::AerodromeIndex::load(kSample / "APT2612.txt");
        const orb::NavaidIndex navaids = orb::NavaidIndex::load(kSample / "Navaids2612.txt");
        orb::DisplayInputs in;
        in.showNavaids = 1;
        in.now = orb::makeLocalDateTime(2026, 7, 15, 12, 0);
        std::vector<orb::AerodromeDisplay> out;
        out.reserve(world.records().size());
        for (const orb::AerodromeRecord& r : world.records()) {
            out.push_back(orb::computeDisplay(r, world, navaids, in));
        }
        return out;
    }();
    return displays;
}

void drawWorld(benchmark::State& state, int Check2) {
    const auto& displays = worldDisplays();
    orb::ChartOptions options;
    options.showNavaids = Check2;
    for (auto _ : state) {
        for (const orb::AerodromeDisplay& d : displays) {
            orb::RecordingCanvas canvas(orb::kCarteWidthTw, orb::kCarteHeightTw);
            benchmark::DoNotOptimize(orb::TraceCarte(canvas, d, options));
            benchmark::DoNotOptimize(canvas.items().data());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * displays.size()));
    state.counters["charts"] = static_cast<double>(displays.size());
    state.counters["per_chart_us"] =
        benchmark::Counter(static_cast<double>(displays.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The chart as the window draws it, navaids on.
void BM_RunwayChartWorld(benchmark::State& state) {
    drawWorld(state, 1);
}
BENCHMARK(BM_RunwayChartWorld)->Unit(benchmark::kMillisecond);

// Without the navaid pass.
void BM_RunwayChartWorldNoNavaids(benchmark::State& state) {
    drawWorld(state, 0);
}
BENCHMARK(BM_RunwayChartWorldNoNavaids)->Unit(benchmark::kMillisecond);

} // namespace
