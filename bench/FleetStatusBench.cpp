// The fleet-status panel of every aerodrome of the world sample from the indexes parsed once,
// beside the refresh that scans the status file from its top, reads the FMS content file once per
// category and reads the studies file for each aerodrome; the "Adéquats" filter of a long result
// list in one pass beside the removal that restarts after each entry removed; the status file's
// decoding.
#include "common/IniFile.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "fleetstatus/AdequateAerodromes.h"
#include "fleetstatus/StatusPanel.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

const std::vector<std::string>& worldCodes() { return orb::bench::sampleCodes(); }

// Parse the three files, then the panel of every aerodrome of the world.
void BM_ParseAndPanelOfEveryAerodrome(benchmark::State& state) {
    const std::string statusText = orb::bench::sampleText(orb::statusFileName("2612"));
    const std::string fmsText = orb::bench::sampleText("ZQ2612.ini");
    const std::string studiesText = orb::bench::sampleText(orb::kStudiesFileName);
    for (auto _ : state) {
        const orb::StatusFileIndex status = orb::StatusFileIndex::parse(statusText);
        const orb::FmsContent fms(fmsText);
        const orb::StudiesFile studies = orb::StudiesFile::parse(studiesText);
        for (const std::string& icao : worldCodes()) {
            orb::StatusPanelInputs in;
            in.icao = icao;
            in.record = status.find(icao);
            in.fms = &fms;
            in.studies = &studies;
            benchmark::DoNotOptimize(orb::computeStatusPanel(in));
        }
    }
    state.counters["aerodromes"] = static_cast<double>(worldCodes().size());
}
BENCHMARK(BM_ParseAndPanelOfEveryAerodrome)->Unit(benchmark::kMillisecond);

// The status file's decoding, every reader's first step, on the sample's file in three forms: as
// shipped (Windows-1252, each line with an accent tried as UTF-8 and read as Windows-1252), saved
// as UTF-8 (the whole file checked in one pass), and its first half's lines in UTF-8 (each line
// tried on its own).
void BM_DecodeStatusFile(benchmark::State& state) {
    const auto bytes = orb::readFileBytes(orb::bench::kSampleDir / orb::statusFileName("2612"));
    const std::string utf8 = orb::decodeWindows1252(bytes.value_or(""));
    std::string input = state.range(0) == 0 ? *bytes : utf8;
    if (state.range(0) == 2) {
        const std::size_t half = utf8.find("\r\n", utf8.size() / 2) + 2;
        const std::size_t lines =
            static_cast<std::size_t>(std::count(utf8.begin(), utf8.begin() + half, '\n'));
        std::size_t at = 0;
        for (std::size_t n = 0; n < lines; ++n) {
            at = bytes->find('\n', at) + 1;
        }
        input = utf8.substr(0, half) + bytes->substr(at);
    }
    state.SetLabel(state.range(0) == 0 ? "Windows-1252" : state.range(0) == 1 ? "UTF-8" : "half UTF-8");
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::decodeStatusFile(input));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_DecodeStatusFile)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The refresh done literally, per aerodrome: the status file read from its top to the first line
// holding the code, 40 profile lookups each reading the FMS content file, the studies file read.
void BM_LiteralRefresh200(benchmark::State& state) {
    const std::filesystem::path dir = orb::bench::kSampleDir;
    const char* categories[] = {
        "787-Desti", "787-DestiAR", "787-All",     "350-Desti",    "350-DestiAR",  "350-All",     "772-Des",
        "772-De1",   "772-De4",     "772-TecDiv1", "772-TecDiv2",  "772-TecDiv3",  "772-SpeNeed1", "772-DestiRCF",
        "773-Des",   "773-De1",     "773-De4",     "773-TecDiv1",  "773-TecDiv2",  "773-TecDiv3", "773-SpeNeed1",
        "773-DestiRCF", "777-Des",  "777-Alt",     "777-Div",      "777-App",      "777-Eme",     "320-All",
        "320-Rwy",   "340-All",     "340-Div",     "340-Rwy",      "220-All",      "220-Rwy",     "AMM787",
        "KIVO",      "AMMLIDO",     "AMM77Lin",    "AMM77Win",     "AMM380"};
    const std::vector<std::string>& world = worldCodes();
    for (auto _ : state) {
        for (std::size_t i = 0; i < 200; ++i) {
            const std::string& icao = world[i * world.size() / 200];
            const auto lines = orb::readTextLines(dir / orb::statusFileName("2612"));
            for (const std::string& line : *lines) {
                if (line.find(icao) != std::string::npos) {
                    benchmark::DoNotOptimize(line);
                    break;
                }
            }
            for (const char* category : categories) {
                benchmark::DoNotOptimize(orb::LitINI(dir / "ZQ2612.ini", category, icao, "0"));
            }
            benchmark::DoNotOptimize(orb::readTextLines(dir / orb::kStudiesFileName));
        }
    }
    state.counters["per_aerodrome"] =
        benchmark::Counter(200, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LiteralRefresh200)->Unit(benchmark::kMillisecond);

// A radius result list of 2,000 entries.
std::vector<std::string> longList() {
    const std::vector<std::string>& world = worldCodes();
    return {world.begin(), world.begin() + std::min<std::size_t>(2000, world.size())};
}

void BM_Adequats2000(benchmark::State& state) {
    const orb::StatusFileIndex status = orb::StatusFileIndex::parse(orb::bench::sampleText(orb::statusFileName("2612")));
    const auto adequate = orb::adequateAerodromes(status);
    const std::vector<std::string> list = longList();
    for (auto _ : state) {
        std::vector<std::string> entries = list;
        orb::keepAdequate(entries, adequate, true, [](const std::string& code) { return code; });
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_Adequats2000)->Unit(benchmark::kMicrosecond);

// The removal of the first non-adequate entry, then a new pass from the second entry, until a pass
// removes nothing; membership tested in the "|LFPG|LFPO|" text.
void BM_AdequatsLiteral2000(benchmark::State& state) {
    const orb::StatusFileIndex status = orb::StatusFileIndex::parse(orb::bench::sampleText(orb::statusFileName("2612")));
    std::string set = "|";
    for (const std::string& code : orb::adequateAerodromes(status)) {
        set += code + "|";
    }
    const std::vector<std::string> list = longList();
    for (auto _ : state) {
        std::vector<std::string> entries = list;
        bool removed = true;
        while (removed) {
            removed = false;
            for (std::size_t i = 1; i < entries.size(); ++i) {
                if (set.find("|" + entries[i].substr(0, 4) + "|") == std::string::npos) {
                    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                    removed = true;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_AdequatsLiteral2000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
