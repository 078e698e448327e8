// The corridor's world-wide tools on the world sample: the nearest-aerodrome grid through the
// spatial index (default grid, every aerodrome), beside the literal way (the aerodrome file read
// again at every node, one distance per aerodrome) on one latitude row; the great-circle texts of
// a route list of 1,000 pairs.
#include "NoProgress.h"
#include "common/Arinc.h"
#include "common/Geodesy.h"
#include "common/TextFile.h"
#include "common/VbText.h"
#include "corridor/GreatCircle.h"
#include "corridor/NearestGrid.h"
#include "kml/KmlBuilder.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

#include <unordered_set>

namespace {

std::vector<orb::AerodromeSite> worldSites() {
    std::vector<orb::AerodromeSite> sites;
    for (const orb::AerodromeRecord& r : orb::bench::sampleAerodromes().records()) {
        if (orb::isArincPosition(r.position)) {
            sites.push_back({r.icao, orb::ConvertLatARINC(r.position), orb::ConvertLonARINC(r.position)});
        }
    }
    return sites;
}

// Category 17 with every world code over the default grid (58,121 nodes), index built inside.
void BM_NearestGridWorld(benchmark::State& state) {
    const std::vector<orb::AerodromeSite> sites = worldSites();
    orb::bench::NoProgress sink;
    std::size_t nodes = 0;
    for (auto _ : state) {
        const orb::NearestAerodromeIndex index(sites);
        orb::GridKmlOptions kml;
        kml.tag = "Liste";
        kml.arcs = true;
        const orb::GridFiles files = orb::walkNearestGrid(index, orb::GridLimits{}, kml, sink);
        nodes = files.nodesDone;
        benchmark::DoNotOptimize(files.table.data());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["s_per_node"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NearestGridWorld)->Unit(benchmark::kMillisecond);

// The literal way on the row at latitude 45 (361 nodes): the file read again per node, every
// selected "li" line measured, the keys sorted as the sorted scratch list orders them.
void BM_NearestGridLiteralRow(benchmark::State& state) {
    const auto file = orb::bench::kSampleDir / "APT2612.txt";
    const std::vector<orb::AerodromeSite> sites = worldSites();
    std::unordered_set<std::string> chosen;
    for (const auto& s : sites) {
        chosen.insert(s.code);
    }
    std::size_t nodes = 0;
    for (auto _ : state) {
        for (int lon = 180; lon >= -180; --lon) {
            std::vector<std::string> keys;
            const auto bytes = orb::readFileBytes(file);
            for (const std::string& line : orb::splitLines(*bytes)) {
                if (line.rfind("li", 0) != 0 || !chosen.count(line.substr(2, 4))) {
                    continue;
                }
                const std::size_t po = line.find("po");
                const std::string position = po == std::string::npos ? std::string() : line.substr(po + 2);
                const auto dc = orb::DistVincenty(45.0, lon, orb::ConvertLatARINC(position), orb::ConvertLonARINC(position));
                if (dc) {
                    keys.push_back(orb::formatNumber(dc->distanceM / orb::kMetresPerNm, "00000000") + " |" +
                                   orb::formatNumber(dc->courseDeg, "000") + "| " + line.substr(2, 4));
                }
            }
            orb::sortListBox(keys);
            benchmark::DoNotOptimize(keys.data());
            ++nodes;
        }
    }
    state.counters["s_per_node"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NearestGridLiteralRow)->Unit(benchmark::kMillisecond)->Iterations(1);

// ListeOrtho for 1,000 pairs of world aerodromes: the list, then each route's label and KML text.
void BM_ListeOrthoThousandPairs(benchmark::State& state) {
    const orb::AerodromeIndex& world = orb::bench::sampleAerodromes();
    std::vector<std::string> lines;
    const auto& records = world.records();
    for (std::size_t i = 0; lines.size() < 1000; ++i) {
        lines.push_back(records[(i * 7) % records.size()].icao + "-" + records[(i * 13 + 5) % records.size()].icao);
    }
    std::size_t drawn = 0;
    for (auto _ : state) {
        drawn = 0;
        for (const orb::RouteListLine& route : orb::ListeOrtho(lines, 0)) {
            const auto from = orb::routeEnd(world, route.from);
            const auto to = orb::routeEnd(world, route.to);
            if (route.from == route.to || !from || !to) {
                continue;
            }
            const orb::GreatCircleRoute gc = orb::greatCircleRoute(*from, *to);
            benchmark::DoNotOptimize(orb::greatCircleCaption(gc, '.'));
            benchmark::DoNotOptimize(orb::greatCircleDocument(gc, orb::kml::lineColour(route.swatch)));
            ++drawn;
        }
    }
    state.counters["routes"] = static_cast<double>(drawn);
}
BENCHMARK(BM_ListeOrthoThousandPairs)->Unit(benchmark::kMillisecond);

} // namespace
