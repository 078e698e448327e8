// The global synthesis of every aerodrome of the world sample from the documents parsed once and
// the displays computed once, beside the walk done literally on 300 aerodromes: the status file
// scanned from its top, the aerodrome file read twice (longest runway, IATA code for the studies)
// and 27 lookups each reading the FMS content file; per-aerodrome times compared by the counters.
#include "aerodromes/AerodromeLookups.h"
#include "common/IniFile.h"
#include "fleetstatus/GlobalSynthesis.h"
#include "suitability/RunwaySummary.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

namespace {

orb::GlobalAerodrome aerodromeOf(const orb::AerodromeDisplay& display) {
    orb::GlobalAerodrome a;
    a.icao = display.header.icao;
    a.name = display.header.name;
    a.iata = display.header.iata;
    a.positionArinc = display.position.arinc;
    a.runwaySummary = orb::DescriptifPiste(orb::runwayEnds(display), 1800).text();
    a.longestRunwayM = orb::PlusLonguePiste(orb::bench::sampleAerodromes(), a.icao);
    return a;
}

// Parse the four documents, then one row per aerodrome and the whole table text.
void BM_GlobalSynthesisOfTheWorld(benchmark::State& state) {
    const auto& displays = orb::bench::sampleDisplays();
    const std::string statusText = orb::bench::sampleText(orb::statusFileName("2612"));
    const std::string fmsText = orb::bench::sampleText("ZQ2612.ini");
    const std::string studiesText = orb::bench::sampleText(orb::kStudiesFileName);
    const std::string securityText = orb::bench::sampleText(orb::kSecurityFileName);
    for (auto _ : state) {
        const orb::StatusFileIndex status = orb::StatusFileIndex::parse(statusText);
        const orb::FmsContent fms(fmsText);
        const orb::StudiesFile studies = orb::StudiesFile::parse(studiesText);
        const orb::SecurityList security = orb::SecurityList::parse(securityText);
        const orb::GlobalSources sources{&status, &fms, &studies, &security};
        std::vector<orb::GlobalRow> rows;
        rows.reserve(displays.size());
        for (const orb::AerodromeDisplay& display : displays) {
            rows.push_back(orb::globalRow(aerodromeOf(display), sources, orb::GlobalLayout::Usual));
        }
        benchmark::DoNotOptimize(orb::globalTableText(orb::GlobalLayout::Usual, rows));
    }
    state.counters["per_aerodrome"] = benchmark::Counter(static_cast<double>(displays.size()),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_GlobalSynthesisOfTheWorld)->Unit(benchmark::kMillisecond);

// The file reads of the literal walk for 300 aerodromes (the display and its chart not counted).
void BM_LiteralSynthesisWalk300(benchmark::State& state) {
    const std::filesystem::path dir = orb::bench::kSampleDir;
    const char* sections[] = {"772-Des",     "772-De1",     "772-De4",      "772-TecDiv1",  "772-TecDiv2", "772-TecDiv3",
                              "772-SpeNeed1", "772-DestiRCF", "773-Des",     "773-De1",      "773-De4",     "773-TecDiv1",
                              "773-TecDiv2", "773-TecDiv3", "773-SpeNeed1", "773-DestiRCF", "787-Desti",   "787-DestiAR",
                              "350-Desti",   "350-DestiAR", "320-All",      "320-Rwy",      "340-All",     "340-Rwy",
                              "340-Div",     "380-All",     "380-Rwy"};
    const auto& world = orb::bench::sampleCodes();
    for (auto _ : state) {
        for (std::size_t i = 0; i < 300; ++i) {
            const std::string& icao = world[i * world.size() / 300];
            const auto statusLines = orb::readTextLines(dir / orb::statusFileName("2612"));
            for (const std::string& line : *statusLines) {
                if (line.find(icao) != std::string::npos) {
                    benchmark::DoNotOptimize(line);
                    break;
                }
            }
            for (int read = 0; read < 2; ++read) {
                benchmark::DoNotOptimize(orb::readFileBytes(dir / "APT2612.txt"));
            }
            for (const char* section : sections) {
                benchmark::DoNotOptimize(orb::LitINI(dir / "ZQ2612.ini", section, icao, "0"));
            }
        }
    }
    state.counters["per_aerodrome"] =
        benchmark::Counter(300, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LiteralSynthesisWalk300)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
