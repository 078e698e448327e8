// The radius search on the world sample: through the position index, and, for comparison, the
// scan that reads the aerodrome file again at every search.
#include "aerodromes/PositionIndex.h"
#include "aerodromes/RadiusSearch.h"
#include "common/Arinc.h"
#include "common/Geodesy.h"
#include "common/TextFile.h"
#include "common/VbText.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

namespace {

const orb::PositionIndex& worldPositions() {
    static const orb::PositionIndex index = orb::PositionIndex::build(orb::bench::sampleAerodromes());
    return index;
}

const char* const kLfpg = "N49005900E002332800";

orb::RadiusQuery aroundLfpg(double radiusNm) {
    return {orb::ConvertLatARINC(kLfpg), orb::ConvertLonARINC(kLfpg), radiusNm};
}

void BM_PositionIndexBuild(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::PositionIndex::build(orb::bench::sampleAerodromes()));
    }
}
BENCHMARK(BM_PositionIndexBuild)->Unit(benchmark::kMillisecond);

// Radius in NM as the argument: 200, 2000, and the whole earth (11800).
void BM_RadiusSearchIndexed(benchmark::State& state) {
    const orb::RadiusQuery query = aroundLfpg(static_cast<double>(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state) {
        const auto results = orb::searchRadius(worldPositions(), query);
        found = results.size();
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["aerodromes"] = static_cast<double>(found);
}
BENCHMARK(BM_RadiusSearchIndexed)->Arg(200)->Arg(2000)->Arg(11800)->Unit(benchmark::kMicrosecond);

// The file read line by line at each search, every "li" line decoded and measured, the keys
// sorted as a sorted list box orders them.
void BM_RadiusSearchRereadingTheFile(benchmark::State& state) {
    const double radiusM = static_cast<double>(state.range(0)) * orb::kMetresPerNm;
    const double lat0 = orb::ConvertLatARINC(kLfpg);
    const double lon0 = orb::ConvertLonARINC(kLfpg);
    const auto file = orb::bench::kSampleDir / "APT2612.txt";
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<std::string> keys;
        const auto bytes = orb::readFileBytes(file);
        for (const std::string& line : orb::splitLines(*bytes)) {
            if (line.rfind("li", 0) != 0) {
                continue;
            }
            const std::size_t po = line.find("po");
            const std::string position = po == std::string::npos ? std::string() : line.substr(po + 2);
            const auto dc = orb::DistVincenty(lat0, lon0, orb::ConvertLatARINC(position), orb::ConvertLonARINC(position));
            if (dc && dc->distanceM < radiusM) {
                keys.push_back(orb::formatNumber(dc->distanceM / orb::kMetresPerNm, "00000000") + " |" +
                               orb::formatNumber(dc->courseDeg, "000") + "| " + line.substr(2, 4));
            }
        }
        orb::sortListBox(keys);
        found = keys.size();
        benchmark::DoNotOptimize(keys.data());
    }
    state.counters["aerodromes"] = static_cast<double>(found);
}
BENCHMARK(BM_RadiusSearchRereadingTheFile)->Arg(200)->Arg(2000)->Arg(11800)->Unit(benchmark::kMicrosecond);

} // namespace
