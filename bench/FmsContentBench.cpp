// The FMS content of the sample cycle: parsing ZQ2612.ini, one membership lookup, the colour and
// level of every world aerodrome for one type, and beside them the line-by-line profile lookup
// that a file read per question costs (50 codes, every category).
#include "SampleData.h"

#include "common/IniFile.h"
#include "fmscontent/FmsContent.h"
#include "fmscontent/FmsCoverage.h"
#include "fmscontent/FmsLists.h"

#include <benchmark/benchmark.h>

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

// The lists the editor loads, answered by one profile lookup in the text per code and category,
// for 50 codes: the cost the parsed content avoids.
void BM_LineLookups50Codes(benchmark::State& state) {
    const FmsLists lists = loadFmsLists(contentText());
    std::vector<std::string> codes(lists.allCodes.begin(), lists.allCodes.begin() + 50);
    for (auto _ : state) {
        int coded = 0;
        for (const std::string& code : codes) {
            for (const FmsCategory& category : lists.categories) {
                coded += profileValue(contentText(), category.key, code) == "1";
            }
        }
        benchmark::DoNotOptimize(coded);
    }
}
BENCHMARK(BM_LineLookups50Codes)->Unit(benchmark::kMillisecond);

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
