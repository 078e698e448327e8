// One keystroke of the search over the world list, and the selection of an aerodrome.
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/AerodromeSearch.h"
#include "aerodromes/AerodromeSelection.h"
#include "aerodromes/AerodromeLists.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

namespace {

// Times the aerodrome lookups against the world sample. The aerodrome index comes from the shared
// sample data and the code lists are built from it once, so the two benchmarks read the same data
// and change none of it. One replays a user typing three searches letter by letter, the other
// selects aerodromes by ICAO code one after another.
const std::filesystem::path kSample = ORBELINS_SAMPLE_DIR;

const orb::AerodromeIndex& world() {
    return orb::bench::sampleAerodromes();
}

const orb::AerodromeListsState& worldLists() {
    // Built on the first call and kept until the program ends; later calls only return the
    // reference.
    static const orb::AerodromeListsState lists = orb::buildAllAerodromeLists(world(), orb::Options{});
    return lists;
}

std::vector<std::string> prefixes(const std::string& text) {
    std::vector<std::string> out;
    // Shortest first, as typed: "CDG" gives "C", "CD", "CDG". An empty text gives no prefix.
    for (std::size_t n = 1; n <= text.size(); ++n) {
        out.push_back(text.substr(0, n));
    }
    return out;
}

// Every prefix of LFPG in the ICAO list, of CDG in the IATA list, of a name in the file.
void BM_SearchKeystroke(benchmark::State& state) {
    const auto icao = prefixes("LFPG");
    const auto iata = prefixes("CDG");
    const auto name = prefixes("CHARLES DE GAULLE");
    // 4 + 3 + 17 = 24 keystrokes in each iteration.
    const std::size_t strokes = icao.size() + iata.size() + name.size();
    for (auto _ : state) {
        for (const auto& p : icao) {
            benchmark::DoNotOptimize(orb::firstEntryStartingWith(worldLists().icaoCodes, p, 4));
        }
        for (const auto& p : iata) {
            benchmark::DoNotOptimize(orb::firstEntryStartingWith(worldLists().iataCodes, p, 3));
        }
        for (const auto& p : name) {
            std::string shown;
            benchmark::DoNotOptimize(orb::nextNameMatch(world(), p, shown));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * strokes));
    state.counters["per_keystroke_us"] =
        benchmark::Counter(static_cast<double>(strokes), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

void BM_SelectAerodrome(benchmark::State& state) {
    // Taken before the loop, so that building the lists is not timed here.
    const auto& list = worldLists().icaoCodes;
    std::size_t i = 0;
    for (auto _ : state) {
        // Steps through the list and wraps at its end, so successive iterations select different
        // codes; the modulo needs a list that is not empty.
        benchmark::DoNotOptimize(orb::selectByIcao(world(), list[i++ % list.size()]));
    }
}
BENCHMARK(BM_SelectAerodrome)->Unit(benchmark::kMicrosecond);

} // namespace
