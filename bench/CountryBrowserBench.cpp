// The country browser on the sample world cycle: the country list, one country's aerodromes by
// name (France), and every country of the table in turn, which groups the whole file by prefix.
// The aim is under 10 ms for each.
#include "aerodromes/CountryBrowser.h"
#include "aerodromes/CountryTable.h"
#include "common/VbText.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

const orb::AerodromeIndex& aerodromes() { return orb::bench::sampleAerodromes(); }

void BM_CountryList(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::ListPAYS(false, ""));
    }
}
BENCHMARK(BM_CountryList)->Unit(benchmark::kMicrosecond);

void BM_FranceByName(benchmark::State& state) {
    std::size_t listed = 0;
    for (auto _ : state) {
        const auto entries = orb::TerrainsDuPays(aerodromes(), orb::countryPrefix("France"), orb::CountryOrder::Name);
        listed = entries.size();
        benchmark::DoNotOptimize(entries.data());
    }
    state.counters["aerodromes"] = static_cast<double>(listed);
}
BENCHMARK(BM_FranceByName)->Unit(benchmark::kMicrosecond);

// Every country of the table, by code: each aerodrome of the file lands in its country's list.
void BM_WholeWorldByCountry(benchmark::State& state) {
    std::size_t listed = 0;
    for (auto _ : state) {
        listed = 0;
        for (const std::string_view row : orb::TabPays()) {
            const auto entries =
                orb::TerrainsDuPays(aerodromes(), orb::cutCountryRow(row).prefix, orb::CountryOrder::Code);
            listed += entries.size();
        }
        benchmark::DoNotOptimize(listed);
    }
    state.counters["aerodromes"] = static_cast<double>(listed);
}
BENCHMARK(BM_WholeWorldByCountry)->Unit(benchmark::kMillisecond);

void BM_CodesByWeight(benchmark::State& state) {
    std::vector<std::string> list16;
    for (const auto& r : aerodromes().records()) {
        list16.push_back(std::string(4 - std::min<std::size_t>(4, r.weight.size()), '0') + r.weight + r.icao);
    }
    orb::sortListBox(list16);
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::codesByWeight(list16));
    }
}
BENCHMARK(BM_CodesByWeight)->Unit(benchmark::kMicrosecond);

} // namespace
