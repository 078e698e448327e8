// The yearly sun table of an aerodrome (365 rows of sun and night times) and one day's times.
#include "aerodromeinfo/SunTable.h"

#include <benchmark/benchmark.h>

namespace {

void YearlySunTableLfpg(benchmark::State& state) {
    const orb::SunTableHeader header{"LFPG", "CDG", " Paris Charles De Gaulle"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::yearlySunTable(header, 2026, 49.0097, 2.5478, orb::NightRule::sixDegrees));
    }
}
BENCHMARK(YearlySunTableLfpg)->Unit(benchmark::kMicrosecond);

void SunDayTimes(benchmark::State& state) {
    int day = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::sunDayTimes(day, 6, -2.5478, 49.0097));
        day = day % 28 + 1;
    }
}
BENCHMARK(SunDayTimes);

} // namespace
