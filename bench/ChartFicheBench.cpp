// The fiche check after each aerodrome shown, on a documents folder of 50 exports of 3,000 PDF
// fiches each (2,000 in the export, 1,000 in its "Terrains Complets"), built once under the
// temporary folder and removed when the program ends. Beside it, the check that lists the
// folders again on every call.
#include "aerodromeinfo/ChartFiche.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr int kExports = 50;
constexpr std::size_t kInExport = 2000;
constexpr std::size_t kInTerrainsComplets = 1000;

// A fixed day in the week of the newest export (2450).
constexpr sys_days kToday = sys_days{2024y / December / 18};

class FicheTree {
  public:
    FicheTree() : root_(fs::temp_directory_path() / ("orbelins-fiche-bench-" + std::to_string(::getpid()))) {
        for (const orb::AerodromeRecord& record : orb::bench::sampleAerodromes().records()) {
            codes_.push_back(record.icao);
        }
        if (codes_.size() <= kInExport + kInTerrainsComplets) {
            std::fprintf(stderr, "the sample has too few aerodromes for the fiche tree\n");
            std::exit(1);
        }
        for (int week = 1; week <= kExports; ++week) {
            char name[16];
            std::snprintf(name, sizeof name, "24%02d Export", week);
            const fs::path exportFolder = root_ / name;
            fs::create_directories(exportFolder / "Terrains Complets");
            for (std::size_t i = 0; i < kInExport + kInTerrainsComplets; ++i) {
                const fs::path folder = i < kInExport ? exportFolder : exportFolder / "Terrains Complets";
                std::ofstream(folder / (codes_[i] + ".pdf")) << "%PDF-1.4\n";
            }
        }
    }
    ~FicheTree() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }
    // Aerodromes whose fiche is in the export, in its "Terrains Complets", or nowhere.
    const std::string& inExport(std::size_t i) const { return codes_[i % kInExport]; }
    const std::string& inTerrainsComplets(std::size_t i) const {
        return codes_[kInExport + i % kInTerrainsComplets];
    }
    const std::string& missing(std::size_t i) const {
        const std::size_t first = kInExport + kInTerrainsComplets;
        return codes_[first + i % (codes_.size() - first)];
    }

  private:
    fs::path root_;
    std::vector<std::string> codes_;
};

const FicheTree& tree() {
    static const FicheTree built;
    return built;
}

// The check without the cached listing: the documents folder listed and sorted, then the newest
// export and its "Terrains Complets" listed until the fiche's name, on every call.
std::optional<fs::path> findFicheByListing(const fs::path& documents, const std::string& code) {
    std::vector<std::string> exports;
    std::error_code ec;
    for (fs::directory_iterator it(documents, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec)) {
            exports.push_back(it->path().filename().string());
        }
    }
    std::sort(exports.begin(), exports.end());
    const fs::path newest = exports.empty() ? documents : documents / exports.back();
    const std::string name = code + ".pdf";
    for (const fs::path& folder : {newest, newest / "Terrains Complets"}) {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().filename() == name) {
                return it->path();
            }
        }
    }
    return std::nullopt;
}

template <class Pick> void findFiches(benchmark::State& state, Pick pick) {
    tree(); // built before the timing starts
    orb::ChartFicheFinder finder;
    std::size_t i = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const auto fiche = finder.find(tree().root(), pick(i++), kToday);
        found += fiche.has_value();
        benchmark::DoNotOptimize(fiche);
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

void BM_FicheInExport(benchmark::State& state) {
    findFiches(state, [](std::size_t i) { return tree().inExport(i); });
}
BENCHMARK(BM_FicheInExport)->Unit(benchmark::kMicrosecond);

void BM_FicheInTerrainsComplets(benchmark::State& state) {
    findFiches(state, [](std::size_t i) { return tree().inTerrainsComplets(i); });
}
BENCHMARK(BM_FicheInTerrainsComplets)->Unit(benchmark::kMicrosecond);

void BM_FicheMissing(benchmark::State& state) {
    findFiches(state, [](std::size_t i) { return tree().missing(i); });
}
BENCHMARK(BM_FicheMissing)->Unit(benchmark::kMicrosecond);

// The first check after a start, or after the documents folder changed: the exports listed.
void BM_FicheFirstCheck(benchmark::State& state) {
    tree();
    std::size_t i = 0;
    for (auto _ : state) {
        orb::ChartFicheFinder finder;
        benchmark::DoNotOptimize(finder.find(tree().root(), tree().inExport(i++), kToday));
    }
}
BENCHMARK(BM_FicheFirstCheck)->Unit(benchmark::kMicrosecond);

void BM_FicheListingEveryCall(benchmark::State& state) {
    tree();
    std::size_t i = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const std::string& code = i % 2 ? tree().inTerrainsComplets(i) : tree().inExport(i);
        found += findFicheByListing(tree().root(), code).has_value();
        ++i;
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FicheListingEveryCall)->Unit(benchmark::kMicrosecond);

} // namespace
