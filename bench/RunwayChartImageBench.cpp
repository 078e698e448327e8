// The runway chart of every aerodrome of the world sample drawn into a picture of the chart's
// size with QPainter, one after the other; the display objects are computed beforehand. Then the
// same on the walks' pool of worker threads (one per core), beside the same pool with one thread.
#include "NoProgress.h"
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

// Argument: worker threads, 0 for one per core.
void BM_RunwayChartImage_WorldOnPool(benchmark::State& state) {
    const auto& displays = orb::bench::sampleDisplays();
    orb::ChartOptions options;
    options.showNavaids = 1;
    orb::bench::timeOnPool(state, displays.size(), [&](std::size_t i) -> long long {
        return orb::renderRunwayChart(displays[i], orb::kCarteSizePx, options).image.sizeInBytes();
    });
    state.counters["charts"] = static_cast<double>(displays.size());
}
BENCHMARK(BM_RunwayChartImage_WorldOnPool)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
