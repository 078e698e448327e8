// The aerodrome and navaid indexes on the sample world cycle: parse time, lookups, nearby navaids,
// and the same 1,000 lookups done by scanning the file from its top for each code.
#include "aerodromes/AerodromeFile.h"
#include "aerodromes/AerodromeLookups.h"
#include "aerodromes/CodeConversion.h"
#include "aerodromes/NavaidFile.h"
#include "common/TextFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

const std::string kSample = ORBELINS_SAMPLE_DIR;

const std::string& aerodromeBytes() {
    // The static is filled on the first call only, so later calls return the same text without
    // touching the disk. A missing file ends the whole program here, so no benchmark goes on to
    // time an empty text.
    static const std::string bytes = [] {
        auto b = orb::readFileBytes(kSample + "/APT2612.txt");
        if (!b) {
            std::cerr << "APT2612.txt missing from " << kSample << "\n";
            std::exit(1);
        }
        return *b;
    }();
    return bytes;
}

const orb::AerodromeIndex& aerodromes() {
    // Parsed once and kept until the program ends, so the references to its records that the
    // benchmarks hold stay valid.
    static const orb::AerodromeIndex index = orb::AerodromeIndex::parse(aerodromeBytes());
    return index;
}

const orb::NavaidIndex& navaids() {
    static const orb::NavaidIndex index = orb::NavaidIndex::load(kSample + "/Navaids2612.txt");
    return index;
}

// 1,000 codes spread over the whole file.
std::vector<std::string> thousandCodes(bool iata) {
    std::vector<std::string> codes;
    const auto& records = aerodromes().records();
    // A stride of 7 that wraps at the end: with 10,000 records the ICAO walk takes 0, 7, 14 up to
    // 6993, and with fewer than 7,000 it wraps and goes on. The loop stops only at 1,000 codes, so
    // the IATA list needs records with an IATA code on that walk. An empty index gives an empty
    // list, and the modulo by zero is never reached.
    for (std::size_t i = 0; codes.size() < 1000 && !records.empty(); i = (i + 7) % records.size()) {
        const auto& r = records[i];
        if (!iata || !r.iata.empty()) {
            codes.push_back(iata ? r.iata : r.icao);
        }
    }
    return codes;
}

void BM_ParseAerodromeFile(benchmark::State& state) {
    const std::string& bytes = aerodromeBytes();
    for (auto _ : state) {
        // The index is built and destroyed in each iteration, so the time includes freeing it, but
        // not reading the file.
        auto index = orb::AerodromeIndex::parse(bytes);
        benchmark::DoNotOptimize(index.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    // Asked for after the loop, so that a first parse for the shared index stays out of the
    // timing.
    state.counters["aerodromes"] = static_cast<double>(aerodromes().size());
}
BENCHMARK(BM_ParseAerodromeFile)->Unit(benchmark::kMillisecond);

void BM_ParseNavaidFile(benchmark::State& state) {
    // A missing navaid file does not stop the program: an empty text is parsed instead.
    const auto bytes = orb::readFileBytes(kSample + "/Navaids2612.txt").value_or("");
    for (auto _ : state) {
        auto index = orb::NavaidIndex::parse(bytes);
        benchmark::DoNotOptimize(index.size());
    }
}
BENCHMARK(BM_ParseNavaidFile)->Unit(benchmark::kMillisecond);

void BM_IcaoToRecord(benchmark::State& state) {
    const auto codes = thousandCodes(false);
    std::size_t i = 0;
    for (auto _ : state) {
        // Filling the code list has already built the index, so only the lookup is timed. The
        // counter runs on and the modulo brings it back to the first code after the last.
        benchmark::DoNotOptimize(aerodromes().find(codes[i++ % codes.size()]));
    }
}
BENCHMARK(BM_IcaoToRecord);

void BM_IataToIcao(benchmark::State& state) {
    const auto codes = thousandCodes(true);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::IATA2OACI(aerodromes(), codes[i++ % codes.size()]));
    }
}
BENCHMARK(BM_IataToIcao);

void BM_NearbyNavaids(benchmark::State& state) {
    const auto& records = aerodromes().records();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(navaids().nearby(records[i++ % records.size()].position));
    }
}
BENCHMARK(BM_NearbyNavaids)->Unit(benchmark::kMicrosecond);

// The same 1,000 IATA lookups, first from the index, then by reading the file from its top for
// each code until the aerodrome's line, as a lookup without an index must.
void BM_Thousand_NomAPT_Indexed(benchmark::State& state) {
    const auto codes = thousandCodes(false);
    for (auto _ : state) {
        for (const auto& code : codes) {
            benchmark::DoNotOptimize(orb::NomAPT(aerodromes(), code));
        }
    }
}
BENCHMARK(BM_Thousand_NomAPT_Indexed)->Unit(benchmark::kMillisecond);

void BM_Thousand_NomAPT_FileScan(benchmark::State& state) {
    const auto codes = thousandCodes(false);
    for (auto _ : state) {
        for (const auto& code : codes) {
            // Opened again for each code, so the cost grows with the depth of the aerodrome's line
            // in the file.
            std::ifstream in(kSample + "/APT2612.txt", std::ios::binary);
            const std::string prefix = "li" + code;
            std::string line;
            while (std::getline(in, line)) {
                if (line.compare(0, prefix.size(), prefix) == 0) {
                    const auto ia = line.find("ia");
                    const auto cy = line.find("cy");
                    // Takes the text between the two marks: in "iaCDGcy" they stand at 0 and 5, so
                    // three characters from 2 give "CDG". Without a "cy" the length is huge and
                    // substr stops at the end of the line.
                    benchmark::DoNotOptimize(ia != std::string::npos && cy > ia ? line.substr(ia + 2, cy - ia - 2) : "");
                    break;
                }
            }
        }
    }
}
// The count is fixed at two because each iteration opens and scans the file 1,000 times.
BENCHMARK(BM_Thousand_NomAPT_FileScan)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
