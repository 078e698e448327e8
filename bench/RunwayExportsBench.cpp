// The runway CSV exports over the whole sample cycle (every aerodrome, as an unfiltered list):
// the way the program builds them (the runway values read straight from each record, the minima
// looked up in the index) beside the literal way (a full aerodrome display per aerodrome and a
// scan of the minima file from its top for every runway end), reported as a ratio.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/Minima.h"
#include "suitability/RunwayExports.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

namespace {

const std::string& minimaText() { return orb::bench::sampleMinimaText(); }
const orb::MinimaIndex& minimaIndex() { return orb::bench::sampleMinimaIndex(); }

// The minima of a runway end found by reading the file from its top, as a lookup without index.
std::string scannedMinima(const std::string& icao, const std::string& line) {
    const std::string& text = minimaText();
    std::string lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find("\r\n", at);
        end = end == std::string::npos ? text.size() : end;
        const std::string_view l = std::string_view(text).substr(at, end - at);
        if (l.substr(0, 4) == icao) {
            lines.append(l).append("\r\n");
        } else if (!lines.empty()) {
            break;
        }
        at = end + 2;
    }
    const orb::MinimaIndex index = orb::MinimaIndex::parse(lines);
    return orb::shortMinimaText(&index, icao, line, false);
}

std::size_t exportFast(orb::RunwayExportKind kind) {
    const orb::AerodromeIndex& world = orb::bench::sampleAerodromes();
    const orb::BestApproachLookup best = [](const std::string& icao, const std::string& line) {
        return orb::shortMinimaText(&minimaIndex(), icao, line, false);
    };
    std::string text = orb::runwayExportHead(kind, orb::LengthTable::Algo2016);
    for (const orb::AerodromeRecord& record : world.records()) {
        const auto aerodrome = orb::runwayExportAerodrome(world.recordText(record), 2000);
        text += orb::runwayExportRows(kind, aerodrome, "u", orb::LengthTable::Algo2016, 1500, best);
    }
    return text.size();
}

std::size_t exportLiteral(orb::RunwayExportKind kind) {
    const orb::AerodromeIndex& world = orb::bench::sampleAerodromes();
    const orb::BestApproachLookup best = [](const std::string& icao, const std::string& line) {
        return scannedMinima(icao, line);
    };
    orb::DisplayInputs inputs;
    inputs.showNavaids = 0;
    inputs.listsInitialised = true;
    std::string text = orb::runwayExportHead(kind, orb::LengthTable::Algo2016);
    for (const orb::AerodromeRecord& record : world.records()) {
        const orb::AerodromeDisplay display = orb::computeDisplay(record, world, orb::bench::sampleNavaids(), inputs);
        text += orb::runwayExportRows(kind, orb::runwayExportAerodrome(display), "u", orb::LengthTable::Algo2016,
                                      1500, best);
    }
    return text.size();
}

double secondsOf(std::size_t (*run)(orb::RunwayExportKind), orb::RunwayExportKind kind) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(run(kind));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void exportBench(benchmark::State& state, orb::RunwayExportKind kind) {
    minimaIndex();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = exportFast(kind);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["aerodromes"] = static_cast<double>(orb::bench::sampleAerodromes().size());
    state.counters["bytes"] = static_cast<double>(bytes);
    // Once per program run: the literal way, timed once, as a ratio to one fast run.
    static std::map<orb::RunwayExportKind, double> ratios;
    if (!ratios.count(kind)) {
        ratios[kind] = secondsOf(exportLiteral, kind) / secondsOf(exportFast, kind);
    }
    state.counters["literal_over_fast"] = ratios[kind];
}

void BM_RunwayLdaExport(benchmark::State& state) { exportBench(state, orb::RunwayExportKind::RunwayLda); }
BENCHMARK(BM_RunwayLdaExport)->Unit(benchmark::kMillisecond);

void BM_RunwaysExport(benchmark::State& state) { exportBench(state, orb::RunwayExportKind::Runways); }
BENCHMARK(BM_RunwaysExport)->Unit(benchmark::kMillisecond);

void BM_RunwayLdaExportLiteral(benchmark::State& state) {
    minimaIndex();
    for (auto _ : state) {
        benchmark::DoNotOptimize(exportLiteral(orb::RunwayExportKind::RunwayLda));
    }
}
BENCHMARK(BM_RunwayLdaExportLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
