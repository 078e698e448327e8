// The runway chart of every aerodrome of the world sample drawn into a picture of the chart's
// size with QPainter, one after the other; the display objects are computed beforehand.
#include "SampleData.h"
#include "aerodromeinfo/AerodromeDisplay.h"
#include "platform/RunwayChartImage.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RunwayChartImage_World(benchmark::State& state) {
    const auto& displays = orb::bench::sampleDisplays();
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
