// Loading the world sample cycle as the start-up does: cycle choice, reading and indexing the
// aerodrome file, building the filtered lists.
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/AerodromeLists.h"
#include "cycles/CycleChoice.h"

#include <benchmark/benchmark.h>

namespace {

const std::filesystem::path kSample = ORBELINS_SAMPLE_DIR;

void BM_InitialisationOfTheWorldCycle(benchmark::State& state) {
    orb::Options options;
    options.categoryFilter[6] = 1; // the runway filter on, as it is at most desks
    std::size_t listed = 0;
    for (auto _ : state) {
        const orb::CycleChoice choice =
            orb::chooseCycle(kSample, {}, orb::CycleRun::Calendar, orb::makeLocalDateTime(2026, 12, 13, 10, 0, 0));
        const auto index = orb::AerodromeIndex::load(kSample / orb::aerodromeFileName(choice.cycles.current));
        const auto lists = orb::buildAllAerodromeLists(index, options);
        listed = lists.icaoCodes.size();
        benchmark::DoNotOptimize(lists.icaoCodes.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_InitialisationOfTheWorldCycle)->Unit(benchmark::kMillisecond);

void BM_ListsFromIndex(benchmark::State& state) {
    const auto index = orb::AerodromeIndex::load(kSample / "APT2612.txt");
    orb::Options options;
    for (auto _ : state) {
        const auto lists = orb::buildAllAerodromeLists(index, options);
        benchmark::DoNotOptimize(lists.icaoCodes.data());
    }
}
BENCHMARK(BM_ListsFromIndex)->Unit(benchmark::kMillisecond);

} // namespace

