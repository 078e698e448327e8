// The flight programme on a generated schedule of about 30,000 legs between the sample cycle's
// aerodromes (deterministic, synthetic) and on the sample programme file. Aims: the window's load
// of the schedule (one pass: legs, index, types, sister stations, period) under 30 ms, one outstation's search under 20 us, the whole programme file under 50 ms, the
// sample programme file parsed under 2 ms, the summary of every world aerodrome under 20 ms.
// Beside them the literal ways: the search as a scan of every record, the summary reading and
// splitting the whole file for each aerodrome.
// On the sample schedule (SSIM.txt, SSIMOLD.txt, SSIM-export.txt): the load under 20 ms, the
// cleaner under 20 ms, the delta under 10 ms, beside the delta's literal key lists (a text
// searched for each key before it is appended, and every old key replaced away from both).
#include "aerodromes/CodeConversion.h"
#include "common/TextReplace.h"
#include "common/VbText.h"
#include "programme/FlightSearch.h"
#include "programme/ProgrammeListing.h"
#include "programme/ProgrammeWriter.h"
#include "programme/ScheduleDelta.h"
#include "programme/SsimFile.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using orb::bench::kSampleDir;

const std::vector<std::string>& stations() {
    return orb::bench::sampleStations();
}

const std::string& scheduleText() {
    return orb::bench::syntheticSchedule();
}

const orb::ScheduleIndex& schedule() {
    static const orb::ScheduleIndex index(orb::loadSchedule(scheduleText(), {}).index);
    return index;
}

// What the programme window runs when a schedule file is picked.
void BM_ScheduleLoad(benchmark::State& state) {
    scheduleText(); // generated before timing
    const auto& aerodromes = orb::bench::sampleAerodromes();
    const auto icaoOf = [&aerodromes](std::string_view iata) { return orb::IATA2OACI(aerodromes, iata); };
    for (auto _ : state) {
        orb::LoadedSchedule loaded = orb::loadSchedule(scheduleText(), icaoOf);
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["legs"] = static_cast<double>(orb::loadSchedule(scheduleText(), icaoOf).index.legs().size());
}
BENCHMARK(BM_ScheduleLoad)->Unit(benchmark::kMillisecond);

void BM_OutstationSearch(benchmark::State& state) {
    orb::FlightSearchQuery query;
    query.station = stations()[17];
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::searchFlights(schedule(), query));
    }
}
BENCHMARK(BM_OutstationSearch)->Unit(benchmark::kMicrosecond);

void BM_OutstationSearchLiteralScan(benchmark::State& state) {
    const std::string station = stations()[17];
    for (auto _ : state) {
        std::size_t found = 0;
        for (const auto& leg : schedule().legs()) {
            found += orb::Mid(leg.record, 55, 3) == station ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_OutstationSearchLiteralScan)->Unit(benchmark::kMicrosecond);

void BM_WholeProgrammeFile(benchmark::State& state) {
    std::map<std::string, std::string> toIcao;
    for (const auto& record : orb::bench::sampleAerodromes().records()) {
        toIcao.emplace(record.iata, record.icao);
    }
    orb::ProgrammeWriterInputs in;
    in.icaoOf = [&toIcao](std::string_view iata) {
        const auto it = toIcao.find(std::string(iata));
        return it == toIcao.end() ? std::string() : it->second;
    };
    in.iataOf = [](std::string_view icao) {
        const auto* record = orb::bench::sampleAerodromes().find(icao);
        return record ? record->iata : std::string();
    };
    in.alternatesOf = [](std::string_view) { return std::vector<std::string>{"LFPG", "LFPO", "EGLL"}; };
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::programmeText(schedule(), in));
    }
}
BENCHMARK(BM_WholeProgrammeFile)->Unit(benchmark::kMillisecond);

const std::string& programmeBytes() {
    static const std::string bytes = orb::readFileBytes(kSampleDir / "Programme2612.csv").value_or("");
    return bytes;
}

void BM_ProgrammeFileParse(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::ProgrammeFile::parseBytes(programmeBytes()));
    }
}
BENCHMARK(BM_ProgrammeFileParse)->Unit(benchmark::kMicrosecond);

void BM_SummaryOfEveryAerodrome(benchmark::State& state) {
    const auto file = orb::ProgrammeFile::parseBytes(programmeBytes());
    const auto& records = orb::bench::sampleAerodromes().records();
    for (auto _ : state) {
        for (const auto& record : records) {
            benchmark::DoNotOptimize(orb::programmeSummary(&file, record.icao, "", nullptr));
        }
    }
    state.counters["aerodromes"] = static_cast<double>(records.size());
}
BENCHMARK(BM_SummaryOfEveryAerodrome)->Unit(benchmark::kMillisecond);

// The literal way on 300 aerodromes: the whole file split again for each one.
void BM_SummaryLiteral300(benchmark::State& state) {
    const auto& records = orb::bench::sampleAerodromes().records();
    for (auto _ : state) {
        for (std::size_t i = 0; i < 300 && i < records.size(); ++i) {
            const auto file = orb::ProgrammeFile::parseBytes(programmeBytes());
            benchmark::DoNotOptimize(orb::programmeSummary(&file, records[i].icao, "", nullptr));
        }
    }
}
BENCHMARK(BM_SummaryLiteral300)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

const std::string& sampleSchedule(const char* name) {
    static std::map<std::string, std::string> texts;
    auto [it, added] = texts.try_emplace(name);
    if (added) {
        it->second = orb::bench::sampleText(name);
    }
    return it->second;
}

void BM_SampleSsimLoad(benchmark::State& state) {
    const auto& aerodromes = orb::bench::sampleAerodromes();
    for (auto _ : state) {
        auto loaded = orb::loadSchedule(sampleSchedule("SSIM.txt"),
                                        [&aerodromes](std::string_view iata) { return orb::IATA2OACI(aerodromes, iata); });
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_SampleSsimLoad)->Unit(benchmark::kMillisecond);

void BM_SampleSsimClean(benchmark::State& state) {
    const orb::CleanOptions options{true, true, orb::makeLocalDateTime(2026, 12, 13)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::cleanSchedule(sampleSchedule("SSIM-export.txt"), options));
    }
}
BENCHMARK(BM_SampleSsimClean)->Unit(benchmark::kMillisecond);

void BM_SampleDelta(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::scheduleDelta(sampleSchedule("SSIM.txt"), sampleSchedule("SSIMOLD.txt"), false));
    }
}
BENCHMARK(BM_SampleDelta)->Unit(benchmark::kMillisecond);

// The delta as the key lists are literally kept: one text per file, searched before each append.
std::string literalKeys(const std::string& text, std::size_t firstLine) {
    std::string keys;
    std::size_t line = 0;
    for (std::size_t start = 0; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view record(text.data() + start, end - start);
        start = end + 1;
        if (line < firstLine || record.size() < 75) {
            continue;
        }
        const std::string key = std::string(record.substr(36, 3)) + std::string(record.substr(54, 3)) +
                                std::string(record.substr(72, 3)) + "|";
        if (keys.find(key) == std::string::npos) {
            keys += key + "\r\n";
        }
    }
    return keys;
}

void BM_SampleDeltaLiteral(benchmark::State& state) {
    for (auto _ : state) {
        std::string fresh = literalKeys(sampleSchedule("SSIM.txt"), 1);
        std::string old = literalKeys(sampleSchedule("SSIMOLD.txt"), 0);
        for (const std::string& key : orb::Split(std::string(fresh), "\r\n")) {
            if (!key.empty() && old.find(key) != std::string::npos) {
                fresh = orb::Replace(fresh, key, "");
                old = orb::Replace(old, key, "");
            }
        }
        benchmark::DoNotOptimize(fresh);
    }
}
BENCHMARK(BM_SampleDeltaLiteral)->Unit(benchmark::kMillisecond);

} // namespace

