// The cycle comparison on the sample's two world cycles (APT2612 against APT2613): the record
// comparison with its reading, beside the literal way (the text cut at every "li", each code
// found by a walk of the other list, records normalised again at each selection); the status and
// landing-distance comparisons of world files, beside the literal nested passes.
#include "comparison/CycleRecords.h"
#include "comparison/LdaComparison.h"
#include "comparison/RecordComparison.h"
#include "comparison/RecordNormaliser.h"
#include "comparison/StatusComparison.h"
#include "common/TextReplace.h"
#include "common/VbText.h"
#include "suitability/RunwayExports.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace orb;

// A sink that never asks for a stop and never waits, so the comparisons run to their end and no
// time goes into reporting.
struct NoStop : ProgressSink {
    void progress(int) override {}
    bool stopRequested() override { return false; }
    void waitWhilePaused() override {}
};

void BM_RecordComparisonWithReading(benchmark::State& state) {
    std::size_t changed = 0;
    for (auto _ : state) {
        // Both files are loaded inside the loop, so each iteration pays for reading and parsing as
        // well as for the comparison.
        const CycleRecords side0(AerodromeIndex::load(bench::kSampleDir / "APT2612.txt"));
        const CycleRecords side1(AerodromeIndex::load(bench::kSampleDir / "APT2613.txt"));
        JobRunner runner;
        NoStop sink;
        // Assigned, not added up, so the counter shows the changes of one comparison whatever the
        // number of iterations.
        changed = compareRecords(side0, side1, nullptr, runner, sink).changedCount;
        benchmark::DoNotOptimize(changed);
    }
    state.counters["changed"] = static_cast<double>(changed);
}
BENCHMARK(BM_RecordComparisonWithReading)->Unit(benchmark::kMillisecond);

// The replacement covers the whole text before the cut, and both cycles go through it, so a record
// that only went from "Composite" to "Permanent" does not count as changed. Piece 0 is whatever
// stands before the first "li", which is why the loops over the pieces start at 1.
std::vector<std::string> cutAtLi(const std::string& text) { return Split(Replace(text, "Composite", "Permanent"), "li"); }

void BM_LiteralRecordComparison(benchmark::State& state) {
    std::size_t changed = 0;
    for (auto _ : state) {
        const auto a = cutAtLi(bench::sampleText("APT2612.txt"));
        const auto b = cutAtLi(bench::sampleText("APT2613.txt"));
        changed = 0;
        for (std::size_t i = 1; i < a.size(); ++i) {
            const std::string code = a[i].substr(0, 4);
            const std::string record0 = normaliseRecord(a[i]);
            // The other list is walked from its start for each code and left at the first match. A
            // code it lacks costs a full walk and counts nothing, and codes found only in the
            // second cycle are not counted.
            for (std::size_t j = 1; j < b.size(); ++j) {
                if (b[j].substr(0, 4) == code) {
                    // Normalised again for each matching pair, as part of the literal way being
                    // timed.
                    const std::string record1 = normaliseRecord(b[j]);
                    if (record0 != record1) {
                        benchmark::DoNotOptimize(changedFields(record0, record1));
                        ++changed;
                    }
                    break;
                }
            }
        }
    }
    state.counters["changed"] = static_cast<double>(changed);
}
BENCHMARK(BM_LiteralRecordComparison)->Unit(benchmark::kMillisecond)->Iterations(1);

// The lines are views into the given text, which must outlive them.
std::vector<std::string_view> crLfLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (auto end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n", begin)) {
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 2;
    }
    // What follows the last line end is kept even when empty: "A\r\nB\r\n" gives "A", "B" and "",
    // and an empty text gives one empty line. Loops that want only real rows must leave out this
    // last piece.
    lines.push_back(text.substr(begin));
    return lines;
}

void BM_StatusComparison(benchmark::State& state) {
    const std::string a = bench::sampleText("StatusPPV2612.txt");
    const std::string b = bench::sampleText("StatusPPV2613.txt");
    for (auto _ : state) {
        // Both texts were read before the loop, so this times the comparison alone.
        benchmark::DoNotOptimize(compareStatusFiles(a, b, "2612", "2613", defaultStatusOptions()));
    }
}
BENCHMARK(BM_StatusComparison)->Unit(benchmark::kMillisecond);

void BM_LiteralStatusComparison(benchmark::State& state) {
    const std::string a = bench::sampleText("StatusPPV2612.txt");
    const std::string b = bench::sampleText("StatusPPV2613.txt");
    const StatusOptions options = defaultStatusOptions();
    for (auto _ : state) {
        const auto lines0 = crLfLines(a);
        const auto lines1 = crLfLines(b);
        std::size_t count = 0;
        for (std::string_view line0 : lines0) {
            for (std::string_view line1 : lines1) {
                // The first four characters pair the lines, and identical lines are passed over
                // before the costlier field comparison. There is no break: a code present on
                // several lines is compared in every combination.
                if (line0.substr(0, 4) == line1.substr(0, 4) && line0 != line1) {
                    count += compareStatusLines(line0, line1, options).empty() ? 0 : 1;
                }
            }
        }
        // The second pass looks for lines whose code the first file lacks. It stops at the first
        // match and leaves out the last piece of the first file, the text after its final line
        // end.
        for (std::string_view line1 : lines1) {
            bool found = false;
            for (std::size_t i = 0; i + 1 < lines0.size() && !found; ++i) {
                found = lines0[i].substr(0, 4) == line1.substr(0, 4);
            }
            count += found ? 0 : 1;
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_LiteralStatusComparison)->Unit(benchmark::kMillisecond);

// The runway export of every aerodrome of a sample cycle, every aerodrome at PPV level 1.
const std::string& worldExport(const char* aptName) {
    static std::map<std::string, std::string> exports;
    // Creates an empty entry on the first request for a name, which the test below takes as not
    // built yet. References into a std::map survive later insertions, so a caller can hold the
    // exports of two cycles at once.
    std::string& text = exports[aptName];
    if (text.empty()) {
        const AerodromeIndex index = AerodromeIndex::load(bench::kSampleDir / aptName);
        text = runwayExportHead(RunwayExportKind::RunwayLda, LengthTable::Algo2016);
        for (const AerodromeRecord& record : index.records()) {
            text += runwayExportRows(RunwayExportKind::RunwayLda, runwayExportAerodrome(index.recordText(record), 800), "1",
                                     LengthTable::Algo2016, 0, [](const std::string&, const std::string&) { return ""; });
        }
        // Closes the text with a line end, so that its last piece is empty, as the literal
        // comparison's row loop expects.
        text += "\r\n";
    }
    return text;
}

void BM_LdaComparison(benchmark::State& state) {
    // Both exports are built here, ahead of the loop, so their cost stays out of the timing.
    const std::string& a = worldExport("APT2612.txt");
    const std::string& b = worldExport("APT2613.txt");
    std::size_t lines = 0;
    for (auto _ : state) {
        NoStop sink;
        lines = compareLdas(a, b, false, sink).lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    // Counts every piece of the first export, its head and the empty last piece included.
    state.counters["rows"] = static_cast<double>(crLfLines(a).size());
}
BENCHMARK(BM_LdaComparison)->Unit(benchmark::kMillisecond);

void BM_LiteralLdaComparison(benchmark::State& state) {
    const auto rowsOf = [](const std::string& text) {
        std::vector<std::vector<std::string>> rows;
        const auto lines = crLfLines(text);
        // Starts at 1 to skip the head and stops before the last piece, which is empty.
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            rows.push_back(Split(lines[i], ";"));
        }
        return rows;
    };
    const auto matches = [](const std::vector<std::string>& x, const std::vector<std::string>& y) {
        // A row is identified by its first column and its runway in column 4. The runway is
        // normalised on both sides at every test, so two spellings with the same normal form
        // match.
        return fieldAt(x, 0) == fieldAt(y, 0) &&
               normaliseRunwayDesignator(fieldAt(x, 4)) == normaliseRunwayDesignator(fieldAt(y, 4));
    };
    for (auto _ : state) {
        const auto a = rowsOf(worldExport("APT2612.txt"));
        const auto b = rowsOf(worldExport("APT2613.txt"));
        std::size_t found = 0;
        // Passes 0 and 1 look up each row of the first export in the second, and pass 2 goes the
        // other way. With 10 rows against 12 that is at most 3 × 120 = 360 tests, fewer when
        // matches end the inner walk early.
        for (int pass = 0; pass < 3; ++pass) {
            const auto& from = pass == 2 ? b : a;
            const auto& in = pass == 2 ? a : b;
            for (const auto& row : from) {
                for (const auto& other : in) {
                    if (matches(row, other)) {
                        ++found;
                        break;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
// One iteration only, since the work grows with the product of the two row counts.
BENCHMARK(BM_LiteralLdaComparison)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
