// The corridor analysis on the world sample, no files written: LFPG -> YSSY 100 Nm wide with the
// 772 filter and the ETOPS counts of the company lists, and LFPG -> KJFK with the ETOPS criteria
// and the evolving width. Each through the k-d trees and, for the ratio, in the linear way where
// every aerodrome and every listed point is measured at every route point.
#include "NoProgress.h"
#include "common/TextFile.h"
#include "corridor/CorridorWalk.h"
#include "fleetstatus/StatusFile.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

namespace {

const orb::StatusFileIndex& sampleStatus() {
    static const orb::StatusFileIndex status = orb::StatusFileIndex::parse(
        orb::decodeWindows1252(*orb::readFileBytes(orb::bench::kSampleDir / "StatusPPV2612.txt")));
    return status;
}

orb::CorridorData sampleData(bool linear) {
    orb::CorridorData data;
    data.aerodromes = &orb::bench::sampleAerodromes();
    data.status = &sampleStatus();
    data.pointList = orb::positionsOf(orb::readInfoTxt(*orb::readFileBytes(orb::bench::kSampleDir / "Info.txt")));
    data.linearScan = linear;
    return data;
}

orb::CorridorOptions sydney() {
    orb::CorridorOptions o;
    o.departureCode = "LFPG";
    o.destinationCode = "YSSY";
    o.widthNm = "100";
    o.fleetBoxes[11] = true;
    o.companyOnly = true;
    o.etopsAnalysis = true;
    return o;
}

orb::CorridorOptions newYorkEtops() {
    orb::CorridorOptions o;
    o.departureCode = "LFPG";
    o.destinationCode = "KJFK";
    o.widthNm = "840";
    o.etopsCriteria = true;
    o.evolvingWidth = true;
    o.fleetBoxes[11] = true;
    return o;
}

void run(benchmark::State& state, const orb::CorridorOptions& options, bool linear) {
    const orb::CorridorData data = sampleData(linear);
    orb::bench::NoProgress sink;
    std::size_t listed = 0;
    for (auto _ : state) {
        const orb::CorridorResult result = orb::runCorridor(options, data, sink);
        listed = result.keys.size();
        benchmark::DoNotOptimize(result.rows.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
}

void BM_CorridorSydneyIndexed(benchmark::State& state) { run(state, sydney(), false); }
void BM_CorridorSydneyLinear(benchmark::State& state) { run(state, sydney(), true); }
void BM_CorridorNewYorkEtopsIndexed(benchmark::State& state) { run(state, newYorkEtops(), false); }
void BM_CorridorNewYorkEtopsLinear(benchmark::State& state) { run(state, newYorkEtops(), true); }
BENCHMARK(BM_CorridorSydneyIndexed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorridorSydneyLinear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorridorNewYorkEtopsIndexed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorridorNewYorkEtopsLinear)->Unit(benchmark::kMillisecond);

} // namespace
