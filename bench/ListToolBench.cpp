// The list tool on the sample world cycle: every IATA code of the file translated to its ICAO
// code (the lookup copied from the index included), then the result sorted. The aim is under
// 10 ms for each.
#include "aerodromes/ListTool.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace {

const orb::AerodromeIndex& aerodromes() { return orb::bench::sampleAerodromes(); }

// The whole world list of IATA codes, one per line with CR LF, in file order.
const std::string& worldIataList() {
    static const std::string text = [] {
        std::string out;
        for (const auto& r : aerodromes().records()) {
            if (!r.iata.empty()) {
                out += r.iata + "\r\n";
            }
        }
        return out;
    }();
    return text;
}

void BM_TranslateWorldIataToIcao(benchmark::State& state) {
    std::size_t codes = 0;
    for (auto _ : state) {
        const orb::ListToolLookup lookup(aerodromes());
        const auto result = orb::translateList(lookup, worldIataList(), orb::ListToolMode::IataToIcao,
                                               [](int) { return false; });
        codes = result.codes;
        benchmark::DoNotOptimize(result.answers.data());
    }
    state.counters["codes"] = static_cast<double>(codes);
}
BENCHMARK(BM_TranslateWorldIataToIcao)->Unit(benchmark::kMillisecond);

void BM_TranslateWorldIataToName(benchmark::State& state) {
    for (auto _ : state) {
        const orb::ListToolLookup lookup(aerodromes());
        const auto result = orb::translateList(lookup, worldIataList(), orb::ListToolMode::IataToName);
        benchmark::DoNotOptimize(result.answers.data());
    }
}
BENCHMARK(BM_TranslateWorldIataToName)->Unit(benchmark::kMillisecond);

void BM_SortWorldIcaoList(benchmark::State& state) {
    const orb::ListToolLookup lookup(aerodromes());
    const std::string icaoList = orb::translateList(lookup, worldIataList(), orb::ListToolMode::IataToIcao).answers;
    for (auto _ : state) {
        const auto sorted = orb::sortCodeList(icaoList);
        benchmark::DoNotOptimize(sorted.sortedLines.data());
    }
}
BENCHMARK(BM_SortWorldIcaoList)->Unit(benchmark::kMillisecond);

} // namespace
