// The walks over every aerodrome of the world sample as the main window runs them: the synthesis
// site (pages, charts and MSA pictures), the thumbnail album and a destination folder of every
// aerodrome, each on the window's thread alone (threads:1) and on one worker per core (threads:0).
// The data folder is a temporary one whose files link to the sample, so the walks write there.
// max_rss_mb is the process's peak resident memory once the walk ended.
#include "WindowBenchMain.h"

#include "common/Clock.h"
#include "common/Settings.h"
#include "mainwindow/MainWindow.h"
#include "platform/Dialogs.h"
#include "reports/ui/BriefingWalks.h"
#include "reports/ui/DestinationFolderExport.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

const std::filesystem::path kSampleDir = ORBELINS_SAMPLE_DIR;

class SilentDialogs : public orb::Dialogs {
  public:
    void information(const QString&, const QString&) override {}
    bool question(const QString&, const QString&) override { return false; }
};

// One window on a temporary data folder for the whole program.
struct Window {
    std::filesystem::path folder;
    orb::FixedClock clock{orb::makeLocalDateTime(2026, 12, 13, 10, 45, 50)};
    orb::MemorySettings settings;
    SilentDialogs dialogs;
    std::unique_ptr<orb::MainWindow> window;

    Window() {
        std::string name = (std::filesystem::temp_directory_path() / "orbelins-bench-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            std::cerr << "no temporary folder\n";
            std::exit(1);
        }
        folder = name;
        for (const auto& entry : std::filesystem::directory_iterator(kSampleDir)) {
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
        }
        window = std::make_unique<orb::MainWindow>(folder, clock, settings, dialogs);
        if (!window->Form_Load() || window->state().lists.icaoCodes.size() < 1000) {
            std::cerr << "the sample did not load\n";
            std::exit(1);
        }
        window->briefingWalks()->setOpener([](const QString&) {});
    }
    ~Window() {
        window.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Window& window() {
    static Window* const shared = [] {
        auto* made = new Window;
        orb::bench::releaseBeforeTheApplication([made] { delete made; });
        return made;
    }();
    return *shared;
}

void report(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["aerodromes"] = static_cast<double>(window().window->state().lists.icaoCodes.size());
}

void BM_SiteWalk(benchmark::State& state) {
    Window& w = window();
    w.window->briefingWalks()->setThreads(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        w.window->Btn_Click(15);
        state.PauseTiming();
        std::filesystem::remove_all(w.folder / "EXP2612");
        state.ResumeTiming();
    }
    report(state);
}
BENCHMARK(BM_SiteWalk)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_AlbumWalk(benchmark::State& state) {
    Window& w = window();
    w.window->briefingWalks()->setThreads(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        w.window->Btn_Click(16);
        state.PauseTiming();
        std::filesystem::remove_all(w.folder / "Direct");
        state.ResumeTiming();
    }
    report(state);
}
BENCHMARK(BM_AlbumWalk)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_DestinationFolder(benchmark::State& state) {
    Window& w = window();
    QString list;
    for (const std::string& code : w.window->state().lists.icaoCodes) {
        list += QString::fromStdString(code) + QLatin1Char('|');
    }
    w.window->destinationFolder()->setThreads(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        w.window->destinationFolder()->DossierVignettes(list, QStringLiteral("Monde"));
        state.PauseTiming();
        std::filesystem::remove_all(w.folder / "Couloir");
        state.ResumeTiming();
    }
    report(state);
}
BENCHMARK(BM_DestinationFolder)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
