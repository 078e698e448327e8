// The FMS content of the sample cycle: parsing ZQ2612.ini, one membership lookup, the colour and
// level of every world aerodrome for one type, the lookups of 50 codes in every category; the
// status tables of every type beside the status file read per lookup; the alternates view and
// audit gaps of the world.
#include "SampleData.h"

#include "common/IniFile.h"
#include "fleetstatus/FmsFleetStatus.h"
#include "fleetstatus/FmsTableExport.h"
#include "fmscontent/FmsAlternatesView.h"
#include "fmscontent/FmsContent.h"
#include "fmscontent/FmsCoverageLevels.h"
#include "fmscontent/FmsGaps.h"
#include "fmscontent/FmsLists.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace {

using namespace orb;
using namespace orb::bench;

const std::string& contentText() {
    static const std::string text = sampleText("ZQ2612.ini");
    return text;
}

const FmsContent& content() {
    static const FmsContent parsed(contentText());
    return parsed;
}

void BM_ParseContent(benchmark::State& state) {
    for (auto _ : state) {
        FmsContent parsed(contentText());
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseContent)->Unit(benchmark::kMillisecond);

void BM_LoadEditorLists(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(loadFmsLists(contentText()));
    }
}
BENCHMARK(BM_LoadEditorLists)->Unit(benchmark::kMillisecond);

void BM_OneLookup(benchmark::State& state) {
    const FmsContent& c = content();
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.isCoded("340-DIV", "LFPG"));
    }
}
BENCHMARK(BM_OneLookup);

// Colour and level word of every aerodrome of the world for the B772 (eight categories each).
void BM_WorldColoursAndLevels(benchmark::State& state) {
    const FmsContent& c = content();
    const auto& records = sampleAerodromes().records();
    for (auto _ : state) {
        long sum = 0;
        for (const auto& record : records) {
            sum += fmsCoverageColour(c, record.icao, "B772");
            sum += static_cast<long>(fmsCoverageLevel(c, record.icao, "B772").size());
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WorldColoursAndLevels)->Unit(benchmark::kMillisecond);

void BM_ParsedLookups50Codes(benchmark::State& state) {
    const FmsLists lists = loadFmsLists(contentText());
    std::vector<std::string> codes(lists.allCodes.begin(), lists.allCodes.begin() + 50);
    const FmsContent& c = content();
    for (auto _ : state) {
        int coded = 0;
        for (const std::string& code : codes) {
            for (const FmsCategory& category : lists.categories) {
                coded += c.isCoded(category.key, code);
            }
        }
        benchmark::DoNotOptimize(coded);
    }
}
BENCHMARK(BM_ParsedLookups50Codes)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

using namespace orb;
using namespace orb::bench;

// The status tables of every type of the window in both modes, then the HTML page and the CSV of
// all of them ("Tous les avions" with "Tableau"), from the parsed status file.
void BM_AllTypesStatusTables(benchmark::State& state) {
    const FmsLists lists = loadFmsLists(sampleText("ZQ2612.ini"));
    const StatusFileIndex status = StatusFileIndex::parse(sampleText(statusFileName("2612")));
    std::vector<std::string> types;
    for (const std::string& type : fmsCategoryTypes(lists.categories)) {
        if (std::find(types.begin(), types.end(), type) == types.end()) {
            types.push_back(type);
        }
    }
    for (auto _ : state) {
        for (StatusTableMode mode : {StatusTableMode::Colour, StatusTableMode::Level}) {
            std::map<int, StatusColumn> tables;
            for (const std::string& type : types) {
                auto built = buildStatusTables(lists.categories, &status, type, mode);
                for (auto& [i, column] : *built) {
                    tables[i] = std::move(column);
                }
            }
            benchmark::DoNotOptimize(mode == StatusTableMode::Colour ? statusTablesHtml(tables, "ZQ2612")
                                                                     : statusTablesCsv(tables));
        }
    }
    state.counters["types"] = static_cast<double>(types.size());
}
BENCHMARK(BM_AllTypesStatusTables)->Unit(benchmark::kMillisecond);

// The status tables of one type done as the window did it literally: the status file read from its
// top to the aerodrome's line for every lookup of every member (four per row for the 320).
void BM_LiteralStatusTable320(benchmark::State& state) {
    const FmsLists lists = loadFmsLists(sampleText("ZQ2612.ini"));
    const std::filesystem::path file = kSampleDir / statusFileName("2612");
    for (auto _ : state) {
        std::size_t found = 0;
        for (const FmsCategory& category : lists.categories) {
            if (category.key.find("320") == std::string::npos) {
                continue;
            }
            for (const std::string& code : category.codes) {
                for (int member = 0; member < 4; ++member) {
                    std::ifstream in(file, std::ios::binary);
                    for (std::string line; std::getline(in, line);) {
                        if (line.compare(0, 4, code) == 0) {
                            ++found;
                            break;
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LiteralStatusTable320)->Unit(benchmark::kMillisecond)->Iterations(1);

// The FMS colours of the alternates view and the audit's FMS gaps for every aerodrome of the world.
void BM_WorldAlternatesViewAndGaps(benchmark::State& state) {
    const FmsContent parsed(sampleText("ZQ2612.ini"));
    const std::vector<std::string>& codes = sampleCodes();
    for (auto _ : state) {
        for (std::size_t i = 0; i + 12 < codes.size(); i += 13) {
            AlternatesViewInput in;
            in.code = codes[i];
            in.type = "B772";
            in.alternates.assign(codes.begin() + static_cast<long>(i) + 1, codes.begin() + static_cast<long>(i) + 13);
            benchmark::DoNotOptimize(fmsAlternatesView(parsed, in, {}));
        }
        FmsGapsInput gaps;
        gaps.familyKey = "777";
        gaps.includeSuperfluous = true;
        for (const std::string& code : codes) {
            gaps.adequateCodes += code + "|";
        }
        benchmark::DoNotOptimize(fmsGaps(parsed, gaps, {}));
    }
}
BENCHMARK(BM_WorldAlternatesViewAndGaps)->Unit(benchmark::kMillisecond);

} // namespace
