// The EGPWS/RAAS cross-check over every aerodrome of the world sample, as the batch runs it,
// beside the way that reads and splits EGPWS.csv again for each aerodrome.
#include "NoProgress.h"
#include "aerodromeinfo/EgpwsCheck.h"
#include "common/VbText.h"
#include "fleetstatus/StatusFile.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

namespace {

const orb::RaasRunways& raas() {
    static const orb::RaasRunways parsed = orb::RaasRunways::parse(orb::bench::sampleText(orb::kEgpwsFile));
    return parsed;
}

const orb::StatusFileIndex& levels() {
    static const orb::StatusFileIndex parsed =
        orb::StatusFileIndex::parse(orb::bench::sampleText(orb::statusFileName("2612")));
    return parsed;
}

std::optional<int> levelOf(const std::string& icao) {
    const orb::StatusRecord* record = levels().find(icao);
    return record ? record->highestLevel() : std::nullopt;
}

const std::vector<std::string>& worldCodes() { return orb::bench::sampleCodes(); }

// The check of one aerodrome without a parsed list: EGPWS.csv read whole, split into lines, and
// the aerodrome's lines kept, on every call.
orb::EgpwsCheck checkRereadingCsv(const std::string& icao, const std::vector<orb::RunwayDescriptor>& runways) {
    const auto bytes = orb::readFileBytes(orb::bench::kSampleDir / orb::kEgpwsFile);
    std::string aerodromeLines;
    for (const std::string& line : orb::Split(bytes.value_or(""), "\r\n")) {
        if (line.substr(0, 4) == icao) {
            aerodromeLines += line + "\r\n";
        }
    }
    return orb::checkEgpws(icao, levelOf(icao), runways, orb::RaasRunways::parse(aerodromeLines), false);
}

void BM_EgpwsBatchWorld(benchmark::State& state) {
    orb::JobRunner runner;
    orb::bench::NoProgress sink;
    std::size_t reported = 0;
    for (auto _ : state) {
        const auto report =
            orb::egpwsBatchReport(worldCodes(), orb::bench::sampleAerodromes(), raas(), levelOf, runner, sink);
        reported = 0;
        for (std::size_t at = report->find("Pistes au RAAS"); at != std::string::npos;
             at = report->find("Pistes au RAAS", at + 1)) {
            ++reported;
        }
    }
    state.counters["aerodromes"] = static_cast<double>(worldCodes().size());
    state.counters["reported"] = static_cast<double>(reported);
}
BENCHMARK(BM_EgpwsBatchWorld)->Unit(benchmark::kMillisecond);

void BM_EgpwsBatchWorldRereadingCsv(benchmark::State& state) {
    const orb::AerodromeIndex& world = orb::bench::sampleAerodromes();
    std::size_t reported = 0;
    for (auto _ : state) {
        reported = 0;
        for (const std::string& icao : worldCodes()) {
            const orb::AerodromeRecord* record = world.find(icao);
            reported += !checkRereadingCsv(icao, orb::recordRunways(world, *record)).report.empty();
        }
    }
    state.counters["reported"] = static_cast<double>(reported);
}
BENCHMARK(BM_EgpwsBatchWorldRereadingCsv)->Unit(benchmark::kMillisecond);

// Reading EGPWS.csv once, as a change of the file costs.
void BM_EgpwsCsvParse(benchmark::State& state) {
    const std::string text = orb::bench::sampleText(orb::kEgpwsFile);
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::RaasRunways::parse(text));
    }
}
BENCHMARK(BM_EgpwsCsvParse)->Unit(benchmark::kMicrosecond);

} // namespace
