// The map exports on the world sample. The cycle KML as the export runs it (displays without the
// chart, the status file parsed once) beside the literal walk (each aerodrome with navaids and the
// chart's hand-back, the status file scanned from its top for every aerodrome); the fleet
// category C run with its eight files written; and the eight files made in one pass beside the
// token replace chain (whose bytes they must equal).
#include "charts/RunwayChart.h"
#include "common/AtomicFile.h"
#include "fleetstatus/StatusPanel.h"
#include "kml/BalloonFrequencies.h"
#include "kml/BalloonRunways.h"
#include "kml/BalloonStatusTable.h"
#include "kml/CycleKml.h"
#include "kml/FleetKml.h"
#include "kml/KmlBuilder.h"
#include "kml/MapLayers.h"
#include "suitability/RunwaySummary.h"

#include "SampleData.h"
#include "TempFolder.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

using namespace orb;

// The moment is a constant, not the clock, so the displays are computed for the same instant on
// whatever day the benchmark runs.
DisplayInputs inputs(int navaids) {
    DisplayInputs in;
    in.showNavaids = navaids;
    in.now = makeLocalDateTime(2026, 12, 13, 12, 0);
    return in;
}

// Parsed on the first call and kept until the program ends, so the records that fleetWalk points
// to stay valid. BM_CycleKmlWorld does not use it: it parses its own index inside the timed loop
// to count that cost.
const StatusFileIndex& statusIndex() {
    static const StatusFileIndex index = StatusFileIndex::parse(bench::sampleText("StatusPPV2612.txt"));
    return index;
}

const kml::MapHosts kHosts = [] {
    kml::MapHosts hosts;
    hosts.weatherHost = "https://wx.example";
    return hosts;
}();

void BM_CycleKmlWorld(benchmark::State& state) {
    const AerodromeIndex& world = bench::sampleAerodromes();
    for (auto _ : state) {
        const StatusFileIndex index = StatusFileIndex::parse(bench::sampleText("StatusPPV2612.txt"));
        std::string placemarks;
        for (const AerodromeRecord& record : world.records()) {
            const AerodromeDisplay display = computeDisplay(record, world, bench::sampleNavaids(), inputs(0));
            // The record pointer leads into the index above, which must outlive this call. An
            // aerodrome for which no text comes back adds nothing to the document.
            if (auto text = kml::cyclePlacemark(
                    {record.icao, display, index.find(record.icao), DescriptifPiste(runwayEnds(display), 1500)}, kHosts)) {
                placemarks += *text;
            }
        }
        benchmark::DoNotOptimize(kml::cycleDocument(kml::cycleKmlHeader("2612", kHosts), placemarks));
    }
    // Counts the records walked, including those that gave no placemark.
    state.counters["aerodromes"] = static_cast<double>(world.size());
}
BENCHMARK(BM_CycleKmlWorld)->Unit(benchmark::kMillisecond);

// The status line found as the original finds it: the first line, from the top, holding the code.
const StatusRecord* scannedRecord(const std::string& text, const std::string& code, StatusRecord& out) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find(code) != std::string::npos) {
            // The matching line is parsed alone, as a one-line status file. That index dies on
            // return, so its record is copied into the caller's object and the returned pointer
            // leads there.
            const StatusFileIndex one = StatusFileIndex::parse(line);
            // A line that holds the code but yields no record still counts as found: the result is
            // an empty record carrying the raw line, not null.
            out = one.records().empty() ? StatusRecord{} : one.records()[0];
            out.line = line;
            return &out;
        }
    }
    // Null means that no line holds the code; the caller's object is then left as it was.
    return nullptr;
}

// The status text is read once before the timing, so the loop measures the scan in memory and not
// the disk. The placemarks are joined but not wrapped in a document.
void BM_CycleKmlLiteralWalk(benchmark::State& state) {
    const AerodromeIndex& world = bench::sampleAerodromes();
    const std::string status = bench::sampleText("StatusPPV2612.txt");
    ChartOptions chart;
    chart.zoom = 0.2f;
    chart.showNavaids = 1;
    for (auto _ : state) {
        std::string placemarks;
        for (const AerodromeRecord& record : world.records()) {
            AerodromeDisplay display = computeDisplay(record, world, bench::sampleNavaids(), inputs(1));
            // The chart's result goes back into the display before the placemark is built from it,
            // which is why the display is not const here.
            keepChartResult(display, chartResult(display, chart));
            // Declared beside the pointer because the pointer, when not null, leads to this
            // object; both last until the placemark is made.
            StatusRecord found;
            const StatusRecord* line = scannedRecord(status, record.icao, found);
            if (auto text = kml::cyclePlacemark(
                    {record.icao, display, line, DescriptifPiste(runwayEnds(display), 1500)}, kHosts)) {
                placemarks += *text;
            }
        }
        benchmark::DoNotOptimize(placemarks);
    }
}
BENCHMARK(BM_CycleKmlLiteralWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

// The fleet walk of the world: every aerodrome with navaids and the chart's hand-back, its status
// panel and balloons, kept as placemark pieces.
std::vector<kml::FleetPlacemark> fleetWalk() {
    // The data-link list is read once per walk, so a benchmark that calls this in its loop also
    // pays for that read.
    const AerodromeIndex& world = bench::sampleAerodromes();
    const kml::DatisList datis = kml::DatisList::read(bench::kSampleDir);
    ChartOptions chart;
    chart.zoom = 0.2f;
    chart.showNavaids = 1;
    std::vector<kml::FleetPlacemark> placemarks;
    for (const AerodromeRecord& record : world.records()) {
        AerodromeDisplay display = computeDisplay(record, world, bench::sampleNavaids(), inputs(1));
        keepChartResult(display, chartResult(display, chart));
        const auto coordinates = kml::displayCoordinates(display);
        // Aerodromes without coordinates are skipped, so the list can be shorter than the records
        // and its positions do not match theirs.
        if (!coordinates) {
            continue;
        }
        // The FMS content and studies inputs stay at their defaults; the panel is computed from
        // the code and the status record.
        StatusPanelInputs in;
        in.icao = record.icao;
        in.record = statusIndex().find(record.icao);
        const StatusPanelView status = computeStatusPanel(in);
        kml::FleetBalloon balloon;
        balloon.runwayLines = kml::balloonRunways({display, status, "C", {}});
        balloon.links = kml::weatherLinks(record.icao, kHosts);
        balloon.frequencies = kml::balloonFrequencies(display, datis.contains(record.icao));
        balloon.statusTable = kml::statusTable(status);
        balloon.radiusText = status.radiusText;
        const auto t = display.T();
        placemarks.push_back(kml::fleetPlacemark(t[0] + " " + kml::shortName(t[2]), balloon,
                                                 kml::fleetColours(status, false), *coordinates, "</Placemark>"));
    }
    return placemarks;
}

const std::string& styles() {
    static const std::string text = kml::placemarkStyles(
        kml::MapFlavour::DesktopGlobe, [](std::string_view name) { return "/data/" + std::string(name); }, kHosts, true);
    return text;
}

// One walk per iteration serves all the files of the category. The names do not change between
// iterations, so later ones write over the files of the first.
void BM_FleetCategoryCWithWriting(benchmark::State& state) {
    const orb::bench::TempFolder temp("orbelins-bench-fleet");
    const std::filesystem::path& folder = temp.path();
    for (auto _ : state) {
        const auto placemarks = fleetWalk();
        for (const kml::FleetFileRow& row : kml::fleetFiles('C')) {
            const std::string name = std::string(row.key) + "2612_-26NOV.(GE)";
            writeFileAtomically(folder / (name + ".kml"),
                                kml::fileBytes(kml::fleetFileText(row, name, styles(), placemarks)), nullptr);
        }
    }
}
BENCHMARK(BM_FleetCategoryCWithWriting)->Unit(benchmark::kMillisecond);

const std::vector<kml::FleetPlacemark>& worldPlacemarks() {
    static const std::vector<kml::FleetPlacemark> placemarks = fleetWalk();
    return placemarks;
}

void BM_FleetFilesOnePass(benchmark::State& state) {
    for (auto _ : state) {
        for (const kml::FleetFileRow& row : kml::fleetFiles('C')) {
            benchmark::DoNotOptimize(kml::fleetFileText(row, row.key, styles(), worldPlacemarks()));
        }
    }
}
BENCHMARK(BM_FleetFilesOnePass)->Unit(benchmark::kMillisecond);

// The token document is copied first because the same one serves each file. The 9 is the length of
// the token, and the search restarts from the top after each replacement, so the loop ends only if
// the key does not itself contain the token. The colours are replaced last.
std::string chainFile(const std::string& tokens, const kml::FleetFileRow& row) {
    std::string text = tokens;
    for (std::size_t at; (at = text.find("NOMENGOOG")) != std::string::npos;) {
        text.replace(at, 9, row.key);
    }
    return kml::CouleursFlotteKML(std::move(text), row.type, row.amberIsPink);
}

void BM_FleetFilesReplaceChain(benchmark::State& state) {
    const std::string tokens = kml::fleetTokenDocument(styles(), worldPlacemarks());
    bool same = true;
    // Compared before the timed loop, so the check costs nothing in the result. Both sides take
    // the row's key as the name, without which the bytes would differ. After a first mismatch the
    // remaining files are not built, and the counter shows 0.
    for (const kml::FleetFileRow& row : kml::fleetFiles('C')) {
        same = same && chainFile(tokens, row) == kml::fleetFileText(row, row.key, styles(), worldPlacemarks());
    }
    for (auto _ : state) {
        for (const kml::FleetFileRow& row : kml::fleetFiles('C')) {
            benchmark::DoNotOptimize(chainFile(tokens, row));
        }
    }
    state.counters["same_bytes"] = same ? 1 : 0;
}
BENCHMARK(BM_FleetFilesReplaceChain)->Unit(benchmark::kMillisecond);

} // namespace
