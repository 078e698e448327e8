// The aerodrome display computed for every aerodrome of the world sample, one after the other, as
// a batch over all aerodromes would: the whole world per iteration, and the time per aerodrome.
#include "aerodromeinfo/AerodromeDisplay.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

namespace {

const std::filesystem::path kSample = ORBELINS_SAMPLE_DIR;

const orb::AerodromeIndex& world() {
    return orb::bench::sampleAerodromes();
}

const orb::NavaidIndex& navaids() {
    static const orb::NavaidIndex index = orb::NavaidIndex::load(kSample / "Navaids2612.txt");
    return index;
}

orb::DisplayInputs inputs(int Check2, bool exportMode) {
    orb::DisplayInputs in;
    in.showNavaids = Check2;
    in.exportMode = exportMode;
    in.now = orb::makeLocalDateTime(2026, 7, 15, 12, 0);
    in.computerUtcOffset = std::chrono::hours(2);
    return in;
}

void displayWorld(benchmark::State& state, const orb::DisplayInputs& in) {
    const auto& records = world().records();
    for (auto _ : state) {
        for (const orb::AerodromeRecord& r : records) {
            benchmark::DoNotOptimize(orb::computeDisplay(r, world(), navaids(), in));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * records.size()));
    state.counters["aerodromes"] = static_cast<double>(records.size());
    state.counters["per_aerodrome_us"] =
        benchmark::Counter(static_cast<double>(records.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The panel as the user sees it, navaids around the aerodrome included.
void BM_DisplayWorld(benchmark::State& state) {
    displayWorld(state, inputs(1, false));
}
BENCHMARK(BM_DisplayWorld)->Unit(benchmark::kMillisecond);

// Without the navaid list.
void BM_DisplayWorldNoNavaids(benchmark::State& state) {
    displayWorld(state, inputs(0, false));
}
BENCHMARK(BM_DisplayWorldNoNavaids)->Unit(benchmark::kMillisecond);

// The shortened display of the list exports.
void BM_DisplayWorldExportMode(benchmark::State& state) {
    displayWorld(state, inputs(0, true));
}
BENCHMARK(BM_DisplayWorldExportMode)->Unit(benchmark::kMillisecond);

} // namespace
