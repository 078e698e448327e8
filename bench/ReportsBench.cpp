// The briefing reports on the world sample: every aerodrome's page text (display and builder),
// the company-info and fleet overlay files, and the eWAS table with one code-to-name map beside
// the literal scan of the aerodrome file for each status line.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "fleetstatus/SecurityList.h"
#include "fleetstatus/StatusFile.h"
#include "reports/BriefingPage.h"
#include "reports/CompanyInfo.h"
#include "reports/EwasTable.h"
#include "reports/FleetOverlay.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

namespace {

const std::filesystem::path kSample = ORBELINS_SAMPLE_DIR;

// Loaded by the first call and kept until the program ends, so later calls cost only a reference.
const orb::NavaidIndex& navaids() {
    static const orb::NavaidIndex index = orb::NavaidIndex::load(kSample / "Navaids2612.txt");
    return index;
}

// A file that cannot be read counts as empty text here; nothing stops the program as sampleText()
// does.
std::vector<std::string> decodedLines(const char* name) {
    return orb::splitLines(orb::decodeWindows1252(orb::readFileBytes(kSample / name).value_or("")));
}

// The raw bytes go to the parser as read, whereas security() decodes its file from Windows-1252
// first.
const orb::StatusFileIndex& statusFile() {
    static const orb::StatusFileIndex index =
        orb::StatusFileIndex::parseBytes(orb::readFileBytes(kSample / "StatusPPV2612.txt").value_or(""));
    return index;
}

// The pointers come from the index that statusFile() keeps. That static is complete before this
// one, so it is also destroyed after it.
const std::vector<const orb::StatusRecord*>& statusRecords() {
    static const std::vector<const orb::StatusRecord*> records = statusFile().keptRecords();
    return records;
}

const orb::SecurityList& security() {
    static const orb::SecurityList list =
        orb::SecurityList::parse(orb::decodeWindows1252(orb::readFileBytes(kSample / "Surete.txt").value_or("")));
    return list;
}

void BM_BriefingPageTextWorld(benchmark::State& state) {
    const auto& world = orb::bench::sampleAerodromes();
    orb::DisplayInputs in;
    // A fixed date and time instead of the clock keeps the displays the same from run to run.
    in.now = orb::makeLocalDateTime(2026, 12, 13, 12, 0);
    const std::array<int, orb::kBriefingSectionCount> boxes{1, 1, 1, 1, 1, 1, 1};
    // The same text for every runway end, so no minima lookup enters the timing.
    const orb::RunwayMinimaLookup minima = [](const std::string&) { return std::string("---"); };
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const orb::AerodromeRecord& record : world.records()) {
            // The display is computed again for each record in every iteration, so the figure
            // covers both the display and its page.
            const orb::AerodromeDisplay display = orb::computeDisplay(record, world, navaids(), in);
            bytes += orb::briefingPageHtml(orb::briefingPageOf(display, boxes, minima)).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["aerodromes"] = static_cast<double>(world.records().size());
}
BENCHMARK(BM_BriefingPageTextWorld)->Unit(benchmark::kMillisecond);

// The records and the list are kept after their first use, so later iterations time the building
// of the text alone.
void BM_CompanyInfo(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::companyInfoXml(statusRecords(), security(), ""));
    }
}
BENCHMARK(BM_CompanyInfo)->Unit(benchmark::kMillisecond);

void BM_FleetOverlay(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::fleetOverlayXml(statusRecords(), security()));
    }
}
BENCHMARK(BM_FleetOverlay)->Unit(benchmark::kMillisecond);

// eWAS with the aerodrome index's lookup (one map from code to record).
void BM_EwasIndexed(benchmark::State& state) {
    const auto& world = orb::bench::sampleAerodromes();
    // An unknown code gives an empty name, as the literal scan below does.
    const orb::AerodromeNameLookup nameOf = [&world](const std::string& icao) {
        const orb::AerodromeRecord* record = world.find(icao);
        return record ? record->name : std::string();
    };
    const orb::AerodromeNameLookup iataOf = [&world](const std::string& icao) {
        const orb::AerodromeRecord* record = world.find(icao);
        return record ? record->iata : std::string();
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::ewasTable(statusRecords(), nameOf, iataOf));
    }
}
BENCHMARK(BM_EwasIndexed)->Unit(benchmark::kMillisecond);

// eWAS as a literal reading would do it: for each status line, the aerodrome file's lines scanned
// from the start for the first one that begins with "li" and the code.
void BM_EwasLiteralScan(benchmark::State& state) {
    // Read once, outside the timed loop; being static, it can be used by the lambdas below without
    // a capture.
    static const std::vector<std::string> aerodromeLines = decodedLines("APT2612.txt");
    const orb::AerodromeNameLookup nameOf = [](const std::string& icao) {
        const std::string key = "li" + icao;
        for (const std::string& line : aerodromeLines) {
            // A line shorter than the key simply compares unequal. The first match ends the
            // search, even when the field wanted is absent from it.
            if (line.compare(0, key.size(), key) == 0) {
                const std::size_t no = line.find("no");
                const std::size_t at = line.find('@', no);
                // In "liLFPGnoPARIS@", no is 6 and at is 13, so 5 characters from 8 give "PARIS".
                // Without "no", the search for '@' starts at npos and finds nothing.
                return no == std::string::npos || at == std::string::npos ? std::string()
                                                                          : line.substr(no + 2, at - no - 2);
            }
        }
        return std::string();
    };
    // Scans from the top again, sharing nothing with nameOf, so asking for both costs two scans.
    const orb::AerodromeNameLookup iataOf = [](const std::string& icao) {
        const std::string key = "li" + icao;
        for (const std::string& line : aerodromeLines) {
            if (line.compare(0, key.size(), key) == 0) {
                const std::size_t ia = line.find("ia");
                // Always up to three characters with no end mark sought: "iaCDG" gives "CDG". A
                // line ending sooner gives fewer.
                return ia == std::string::npos ? std::string() : line.substr(ia + 2, 3);
            }
        }
        return std::string();
    };
    for (auto _ : state) {
        // Same call as in BM_EwasIndexed, so the two differ only in their lookups.
        benchmark::DoNotOptimize(orb::ewasTable(statusRecords(), nameOf, iataOf));
    }
}
BENCHMARK(BM_EwasLiteralScan)->Unit(benchmark::kMillisecond);

} // namespace
