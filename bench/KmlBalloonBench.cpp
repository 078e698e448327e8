// The three balloon pieces of a placemark (runway lines, frequencies, fleet status table) for every
// aerodrome of the world sample, with the data-link ATIS list read once per run; beside it, the
// same frequencies with DATIS.CSV read again for every placemark, to show what reading it once saves.
#include "kml/BalloonFrequencies.h"
#include "kml/BalloonRunways.h"
#include "kml/BalloonStatusTable.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

namespace {

void perAerodrome(benchmark::State& state, std::size_t count) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
    state.counters["aerodromes"] = static_cast<double>(count);
    state.counters["per_aerodrome_us"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BalloonsWorld(benchmark::State& state) {
    const auto& displays = orb::bench::sampleDisplays();
    const orb::StatusPanelView status = orb::noStatusPanelView();
    const orb::kml::MinimaLookup minima = [](const std::string& line) { return line.substr(0, 5); };
    for (auto _ : state) {
        const orb::kml::DatisList datis = orb::kml::DatisList::read(orb::bench::kSampleDir);
        for (const orb::AerodromeDisplay& display : displays) {
            benchmark::DoNotOptimize(orb::kml::balloonRunways({display, status, "C", minima}));
            benchmark::DoNotOptimize(orb::kml::balloonFrequencies(display, datis.contains(display.header.icao)));
            benchmark::DoNotOptimize(orb::kml::statusTable(status));
        }
    }
    perAerodrome(state, displays.size());
}
BENCHMARK(BM_BalloonsWorld)->Unit(benchmark::kMillisecond);

// The frequencies alone, DATIS.CSV read once per run.
void BM_FrequenciesDatisReadOnce(benchmark::State& state) {
    const auto& displays = orb::bench::sampleDisplays();
    for (auto _ : state) {
        const orb::kml::DatisList datis = orb::kml::DatisList::read(orb::bench::kSampleDir);
        for (const orb::AerodromeDisplay& display : displays) {
            benchmark::DoNotOptimize(orb::kml::balloonFrequencies(display, datis.contains(display.header.icao)));
        }
    }
    perAerodrome(state, displays.size());
}
BENCHMARK(BM_FrequenciesDatisReadOnce)->Unit(benchmark::kMillisecond);

// The frequencies with DATIS.CSV read again for every placemark.
void BM_FrequenciesDatisReadPerPlacemark(benchmark::State& state) {
    const auto& displays = orb::bench::sampleDisplays();
    for (auto _ : state) {
        for (const orb::AerodromeDisplay& display : displays) {
            const orb::kml::DatisList datis = orb::kml::DatisList::read(orb::bench::kSampleDir);
            benchmark::DoNotOptimize(orb::kml::balloonFrequencies(display, datis.contains(display.header.icao)));
        }
    }
    perAerodrome(state, displays.size());
}
BENCHMARK(BM_FrequenciesDatisReadPerPlacemark)->Unit(benchmark::kMillisecond);

} // namespace
