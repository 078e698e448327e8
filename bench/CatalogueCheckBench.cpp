// The alternates catalogue check on the sample's synthetic catalogue alter2612.csv with the status
// index, beside the literal check: six passes of every catalogue row against every status line.
#include "NoProgress.h"
#include "common/VbText.h"
#include "fleetstatus/CatalogueCheck.h"
#include "fleetstatus/StatusLookups.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CatalogueCheck(benchmark::State& state) {
    const std::string statusText = orb::bench::sampleText(orb::statusFileName("2612"));
    const std::string catalogueText = orb::bench::sampleText("alter2612.csv");
    orb::bench::NoProgress sink;
    for (auto _ : state) {
        const orb::StatusFileIndex status = orb::StatusFileIndex::parse(statusText);
        const orb::AlternatesCatalogue catalogue = orb::parseAlternatesCatalogue(catalogueText);
        benchmark::DoNotOptimize(orb::catalogueCheckText(orb::checkCatalogue(&status, catalogue, std::nullopt, sink)));
    }
}
BENCHMARK(BM_CatalogueCheck)->Unit(benchmark::kMillisecond);

// Every section walks every row against every status line with substring searches.
void BM_CatalogueCheckLiteral(benchmark::State& state) {
    const std::vector<std::string> statusLines = orb::Split(orb::bench::sampleText(orb::statusFileName("2612")), "\r\n");
    const auto rows = orb::parseAlternatesCatalogue(orb::bench::sampleText("alter2612.csv")).lines;
    const char* codes[] = {"-0", "-1", "-2", "-E", "-R", "-3"};
    for (auto _ : state) {
        std::size_t hits = 0;
        for (const char* code : codes) {
            for (const orb::CatalogueLine& row : rows) {
                const std::string tag = orb::PP2ATT(row.type) + code;
                for (const std::string& line : statusLines) {
                    if (line.find(row.destination) != std::string::npos && line.find(tag) != std::string::npos) {
                        ++hits;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_CatalogueCheckLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
