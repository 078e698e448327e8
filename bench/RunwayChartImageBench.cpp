// The runway chart of every aerodrome of the world sample drawn into a picture of the chart's
// size with QPainter, one after the other; the display objects are computed beforehand. Then the
// same on the walks' pool of worker threads (one per core), beside the same pool with one thread.
#include "NoProgress.h"
#include "SampleData.h"
#include "aerodromeinfo/AerodromeDisplay.h"
#include "common/JobRunner.h"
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
    std::vector<qsizetype> sizes(displays.size());
    orb::bench::NoProgress sink;
    for (auto _ : state) {
        orb::JobRunner().runInParallel(
            displays.size(),
            [&](std::size_t i) {
                const orb::RenderedChart chart = orb::renderRunwayChart(displays[i], orb::kCarteSizePx, options);
                sizes[i] = chart.image.sizeInBytes();
            },
            [](std::size_t) {}, sink, static_cast<unsigned>(state.range(0)));
        benchmark::DoNotOptimize(sizes.data());
    }
    state.counters["charts"] = static_cast<double>(displays.size());
}
BENCHMARK(BM_RunwayChartImage_WorldOnPool)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
