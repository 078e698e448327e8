// The runway chart of every aerodrome of the world sample drawn into a picture of the chart's
// size with QPainter, one after the other; the display objects are computed beforehand.
#include "SampleData.h"
#include "aerodromeinfo/AerodromeDisplay.h"
#include "platform/RunwayChartImage.h"

#include <benchmark/benchmark.h>

namespace {

const std::vector<orb::AerodromeDisplay>& worldDisplays() {
    static const std::vector<orb::AerodromeDisplay> displays = [] {
        orb::DisplayInputs in;
        in.showNavaids = 1;
        in.now = orb::makeLocalDateTime(2026, 7, 15, 12, 0);
        std::vector<orb::AerodromeDisplay> out;
        const auto& world = orb::bench::sampleAerodromes();
        out.reserve(world.size());
        for (const orb::AerodromeRecord& r : world.records()) {
            out.push_back(orb::computeDisplay(r, world, orb::bench::sampleNavaids(), in));
        }
        return out;
    }();
    return displays;
}

void BM_RunwayChartImage_World(benchmark::State& state) {
    const auto& displays = worldDisplays();
    orb::ChartOptions options;
    options.showNavaids = 1;
    for (auto _ : state) {
        for (const orb::AerodromeDisplay& d : displays) {
            const orb::RenderedChart chart = orb::renderRunwayChart(d, orb::kCarteSizePx, options);
            benchmark::DoNotOptimize(chart.image.constBits());
        }
    }
    state.counters["charts"] = static_cast<double>(displays.size());
    state.counters["per_chart_us"] =
        benchmark::Counter(static_cast<double>(displays.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunwayChartImage_World)->Unit(benchmark::kMillisecond);

} // namespace
