// The pavement batch export on the sample world cycle: every aerodrome of the file, every
// runway, every aircraft of the sample fleet ticked, no size filter, the file written whole.
// The aim is under 1 s. Beside it, on 300 aerodromes, the export done the literal way (each
// aerodrome's block read from the top of the aerodrome file, the aircraft's block found by a
// substring search over every line of the pavement file, the IATA code found by a scan of a
// 10,001-slot table for every line), with the ratio of the two as a counter.
#include "common/AtomicFile.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "suitability/PavementEvaluation.h"
#include "suitability/PavementRunways.h"
#include "suitability/PcnExport.h"

#include "SampleData.h"
#include "TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

using orb::bench::kSampleDir;

const std::vector<orb::AircraftPavement>& fleet() {
    static const std::vector<orb::AircraftPavement> aircraft = [] {
        const auto file = orb::loadAircraftPavement(kSampleDir / "ResPistes.csv");
        if (!file || file->aircraft.empty()) {
            std::cerr << "sample pavement file missing or empty\n";
            std::exit(1);
        }
        return file->aircraft;
    }();
    return aircraft;
}

const orb::ProgrammeTypes& programme() {
    static const orb::ProgrammeTypes types = orb::ProgrammeTypes::load(kSampleDir / "Programme2612.csv");
    return types;
}

std::vector<std::string> codes(std::size_t limit) {
    std::vector<std::string> out;
    for (const auto& r : orb::bench::sampleAerodromes().records()) {
        if (out.size() == limit) {
            break;
        }
        out.push_back(r.icao);
    }
    return out;
}

std::string fastExport(const std::vector<std::string>& icaos) {
    orb::PcnExportBuilder builder(orb::bench::sampleAerodromes(), programme(), fleet(),
                                  std::vector<bool>(fleet().size(), true), {}, '.');
    for (const auto& icao : icaos) {
        builder.addAerodrome(icao);
    }
    return builder.text();
}

void BM_PcnExportWorld(benchmark::State& state) {
    const std::vector<std::string> all = codes(SIZE_MAX);
    const orb::bench::TempFolder folder("orbelins-bench-pcn");
    const auto target = folder.path() / "Export_PCN.csv";
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = orb::encodeWindows1252(fastExport(all));
        if (!orb::writeFileAtomically(target, text)) {
            state.SkipWithError("the export could not be written");
            break;
        }
        bytes = text.size();
    }
    state.counters["aerodromes"] = static_cast<double>(all.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PcnExportWorld)->Unit(benchmark::kMillisecond);

// ---- The literal way ----

struct LiteralInputs {
    std::vector<std::string> aptLines;       // the aerodrome file's lines
    std::vector<std::string> pavementLines;  // every line of the pavement file (ListFIC)
    std::vector<std::string> aircraftNames;  // ListAv
    std::vector<std::string> indexSlots;     // IndexAPT: slots 0 to 10000
};

const LiteralInputs& literalInputs() {
    static const LiteralInputs in = [] {
        LiteralInputs l;
        l.aptLines = orb::splitLines(orb::bench::sampleText("APT2612.txt"));
        l.pavementLines = orb::splitLines(orb::bench::sampleText("ResPistes.csv"));
        for (const auto& line : l.pavementLines) {
            const std::string first = orb::fieldAt(orb::Split(line, ";"), 0);
            if (!first.empty() && first != "Avion") {
                l.aircraftNames.push_back(first);
            }
        }
        l.indexSlots.assign(10001, {});
        std::size_t slot = 0;
        for (const auto& line : l.aptLines) {
            if (line.starts_with("li") && ++slot <= 10000) {
                const std::size_t ia = line.find("ia");
                l.indexSlots[slot] = line.substr(2, 4) + "|" + (ia == std::string::npos ? "---" : line.substr(ia + 2, 3));
            }
        }
        return l;
    }();
    return in;
}

// The aircraft's block found by the last line that contains its name anywhere.
orb::AircraftPavement literalAircraft(const LiteralInputs& in, const std::string& name) {
    std::size_t found = 0;
    for (std::size_t i = 0; i < in.pavementLines.size(); ++i) {
        if (in.pavementLines[i].find(name) != std::string::npos) {
            found = i;
        }
    }
    std::string block;
    for (std::size_t i = found; i < found + 3 && i < in.pavementLines.size(); ++i) {
        block += in.pavementLines[i] + "\r\n";
    }
    return orb::parseAircraftPavement(block).aircraft.at(0);
}

std::string literalIata(const LiteralInputs& in, const std::string& icao) {
    for (const auto& slot : in.indexSlots) {
        if (slot.size() >= 8 && slot.compare(0, 4, icao) == 0) {
            return slot.substr(slot.size() - 3);
        }
    }
    return {};
}

std::string literalExport(const std::vector<std::string>& icaos) {
    const LiteralInputs& in = literalInputs();
    std::string out = std::string(orb::kPcnExportHeader) + "\r\n";
    for (const auto& icao : icaos) {
        // The block read from the top of the file up to the next line holding "li".
        std::vector<std::string> runways;
        int found = 0;
        for (const auto& line : in.aptLines) {
            if (line.find("li" + icao) != std::string::npos) {
                ++found;
            }
            if (found > 1 && line.find("li") != std::string::npos) {
                break;
            }
            if (found > 0) {
                if (line.starts_with("RW")) {
                    runways.push_back(line);
                }
                ++found;
            }
        }
        const std::string banner = orb::programmeBanner(programme().typesOf(icao));
        for (const auto& line : runways) {
            const orb::RunwayPavementFields f = orb::parseRunwayPavement(line);
            const orb::PavementClassification runway{f.number, f.pavement, f.subgrade, f.tyre, f.evaluation};
            if (f.sizeTag.empty() || !orb::completeClassification(runway)) {
                continue;
            }
            std::vector<orb::AircraftPavement> chosen;
            for (const auto& name : in.aircraftNames) {
                chosen.push_back(literalAircraft(in, name));
            }
            const orb::RunwayEvaluation grid = orb::evaluateRunway(chosen, runway, banner, {}, '.');
            for (const auto& row : grid.rows) {
                out += row.cells[0].caption + ";" + icao + ";" + literalIata(in, icao) + ";" + line.substr(0, 5) + ";" +
                       row.cells[3].caption + ";;" + banner + ";\r\n";
            }
        }
    }
    return out;
}

void BM_PcnExportLiteral300(benchmark::State& state) {
    const std::vector<std::string> first300 = codes(300);
    literalInputs();
    const auto start = std::chrono::steady_clock::now();
    constexpr int kFastRuns = 20;
    for (int i = 0; i < kFastRuns; ++i) {
        benchmark::DoNotOptimize(fastExport(first300).size());
    }
    const double fastSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFastRuns;
    double literalSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(literalExport(first300).size());
        literalSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["literal/fast"] = literalSeconds / static_cast<double>(state.iterations()) / fastSeconds;
}
BENCHMARK(BM_PcnExportLiteral300)->Unit(benchmark::kMillisecond);

} // namespace
