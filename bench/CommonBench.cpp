// Coordinate conversion and distances over every aerodrome of the sample world cycle.
#include "common/Arinc.h"
#include "common/Geodesy.h"
#include "common/TextFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The position text of every aerodrome line ("li..."), read once for all the benchmarks.
const std::vector<std::string>& samplePositions() {
    static const std::vector<std::string> positions = [] {
        std::vector<std::string> out;
        const auto lines = orb::readTextLines(std::string(ORBELINS_SAMPLE_DIR) + "/APT2612.txt");
        if (!lines) {
            std::cerr << "APT2612.txt missing from " << ORBELINS_SAMPLE_DIR << "\n";
            std::exit(1);
        }
        for (const auto& line : *lines) {
            // With a start position of 0, rfind tests only the beginning of the line, so a "li"
            // further along does not count.
            if (line.rfind("li", 0) == 0) {
                const auto po = line.find("po");
                if (po != std::string::npos) {
                    // 19 characters hold a whole position such as N49005900E002322900: nine for
                    // the latitude, ten for the longitude. Lines without "po" are left out, so the
                    // item counts below are positions, not aerodrome lines.
                    out.push_back(line.substr(po + 2, 19));
                }
            }
        }
        return out;
    }();
    return positions;
}

void BM_ConvertCooARINC2Dec_World(benchmark::State& state) {
    const auto& positions = samplePositions();
    for (auto _ : state) {
        for (const auto& p : positions) {
            benchmark::DoNotOptimize(orb::ConvertCooARINC2Dec(p));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * positions.size()));
}
BENCHMARK(BM_ConvertCooARINC2Dec_World)->Unit(benchmark::kMillisecond);

void BM_DistVincenty_FromLfpgToWorld(benchmark::State& state) {
    const auto& positions = samplePositions();
    // Converted before the loop, so that only the distances are timed.
    std::vector<std::pair<double, double>> points;
    for (const auto& p : positions) {
        points.emplace_back(orb::ConvertLatARINC(p), orb::ConvertLonARINC(p));
    }
    // In ARINC form this is 49° 00' 59.00" north, about 49.0164 degrees, and 2° 32' 29.00" east,
    // about 2.5414.
    const double lat = orb::ConvertLatARINC("N49005900E002322900");
    const double lon = orb::ConvertLonARINC("N49005900E002322900");
    for (auto _ : state) {
        double total = 0;
        for (const auto& [plat, plon] : points) {
            // The distance is optional: a pair without a result adds nothing to the total, yet it
            // still counts as an item processed.
            if (const auto r = orb::DistVincenty(lat, lon, plat, plon)) {
                total += r->distanceM;
            }
        }
        // The sum gives every distance a use, so the compiler cannot drop the calculations.
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * points.size()));
}
BENCHMARK(BM_DistVincenty_FromLfpgToWorld)->Unit(benchmark::kMillisecond);

} // namespace
