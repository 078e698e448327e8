// The approach minima of the sample cycle: indexing the category C file, and the short minima
// text of a runway from the index, beside the way without an index, which reads and scans the
// file again on every call.
#include "aerodromeinfo/Minima.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kCycle = "2612";

const std::string& minimaText() { return orb::bench::sampleMinimaText(); }
const orb::MinimaIndex& minimaIndex() { return orb::bench::sampleMinimaIndex(); }

struct Query {
    std::string icao;
    std::string text; // a runway's approach-types line, as the thumbnail and the exports pass it
};

// One query per runway of every aerodrome the minima file lists, in aerodrome-file order.
const std::vector<Query>& queries() {
    static const std::vector<Query> all = [] {
        std::vector<Query> out;
        const orb::AerodromeIndex& world = orb::bench::sampleAerodromes();
        for (const orb::AerodromeRecord& record : world.records()) {
            if (minimaIndex().linesOf(record.icao).empty()) {
                continue;
            }
            for (std::string_view line : world.recordLines(record)) {
                if (line.starts_with("RW") && line.size() >= 5) {
                    out.push_back({record.icao, std::string(line.substr(0, 5)) + ": ILS Rnav VOR "});
                }
            }
        }
        return out;
    }();
    return all;
}

// The lookup without an index: the file read whole and decoded, then scanned from the top to the
// end of the aerodrome's lines (the file lists an aerodrome's lines together), on every call.
std::string shortMinimaTextRereading(const std::filesystem::path& file, const Query& q) {
    const auto bytes = orb::readFileBytes(file);
    if (!bytes) {
        return orb::shortMinimaText(nullptr, q.icao, q.text, false);
    }
    const std::string text = orb::decodeWindows1252(*bytes);
    std::string aerodromeLines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find("\r\n", at);
        end = end == std::string::npos ? text.size() : end;
        const std::string_view line = std::string_view(text).substr(at, end - at);
        if (line.substr(0, 4) == q.icao) {
            aerodromeLines.append(line).append("\r\n");
        } else if (!aerodromeLines.empty()) {
            break;
        }
        at = end + 2;
    }
    const orb::MinimaIndex index = orb::MinimaIndex::parse(aerodromeLines);
    return orb::shortMinimaText(&index, q.icao, q.text, false);
}

void BM_MinimaIndexParse(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(orb::MinimaIndex::parse(minimaText()));
    }
    state.counters["lines"] = static_cast<double>(minimaIndex().lineCount());
}
BENCHMARK(BM_MinimaIndexParse)->Unit(benchmark::kMillisecond);

// What a change of cycle or of the file costs: found in the data folder, read, decoded, indexed.
void BM_MinimaFileLoad(benchmark::State& state) {
    for (auto _ : state) {
        orb::MinimaFiles files;
        benchmark::DoNotOptimize(files.sharedIndex(orb::bench::kSampleDir, kCycle, 'C'));
    }
}
BENCHMARK(BM_MinimaFileLoad)->Unit(benchmark::kMillisecond);

void BM_ShortMinimaText(benchmark::State& state) {
    const std::vector<Query>& all = queries();
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = all[i++ % all.size()];
        benchmark::DoNotOptimize(orb::shortMinimaText(&minimaIndex(), q.icao, q.text, false));
    }
    state.counters["runways"] = static_cast<double>(all.size());
}
BENCHMARK(BM_ShortMinimaText);

// The same through the file cache, as a caller that asks for the index on every lookup: the
// cache looks at the file's size and date each time.
void BM_ShortMinimaTextThroughFileCache(benchmark::State& state) {
    const std::vector<Query>& all = queries();
    orb::MinimaFiles files;
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = all[i++ % all.size()];
        const std::shared_ptr<const orb::MinimaIndex> index =
            files.sharedIndex(orb::bench::kSampleDir, kCycle, 'C');
        benchmark::DoNotOptimize(orb::shortMinimaText(index.get(), q.icao, q.text, false));
    }
}
BENCHMARK(BM_ShortMinimaTextThroughFileCache)->Unit(benchmark::kMicrosecond);

void BM_ShortMinimaTextRereadingFile(benchmark::State& state) {
    const std::vector<Query>& all = queries();
    const std::filesystem::path file = orb::bench::kSampleDir / orb::minimaFileName(kCycle, 'C');
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shortMinimaTextRereading(file, all[i++ % all.size()]));
    }
}
BENCHMARK(BM_ShortMinimaTextRereadingFile)->Unit(benchmark::kMicrosecond);

} // namespace
