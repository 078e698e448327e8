// The walks over every aerodrome of the world sample as the main window runs them: the synthesis
// site (pages, charts and MSA pictures), the thumbnail album and a destination folder of every
// aerodrome, each on the window's thread alone (threads:1) and on one worker per core (threads:0).
// The data folder is a temporary one whose files link to the sample, so the walks write there.
// max_rss_mb is the process's peak resident memory once the walk ended; minor_faults_k the page
// faults of the process during the walk, in thousands (memory given back to the system and taken
// again is paid there).
#include "SampleWindow.h"

#include "reports/ui/BriefingWalks.h"
#include "reports/ui/DestinationFolderExport.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

namespace {

// One window on a temporary data folder for the whole program; the pages it writes are not opened.
orb::bench::SampleWindow& window() {
    static orb::bench::SampleWindow* const shared = [] {
        auto* made = new orb::bench::SampleWindow;
        made->window->briefingWalks()->setOpener([](const QString&) {});
        orb::bench::releaseBeforeTheApplication([made] { delete made; });
        return made;
    }();
    return *shared;
}

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void report(benchmark::State& state, long faultsBefore) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["minor_faults_k"] = static_cast<double>(usage.ru_minflt - faultsBefore) / 1000.0;
    state.counters["aerodromes"] = static_cast<double>(window().window->state().lists.icaoCodes.size());
}

void BM_SiteWalk(benchmark::State& state) {
    orb::bench::SampleWindow& w = window();
    w.window->briefingWalks()->setThreads(static_cast<unsigned>(state.range(0)));
    const long faults = minorFaults();
    for (auto _ : state) {
        w.window->Btn_Click(15);
        state.PauseTiming();
        std::filesystem::remove_all(w.folder / "EXP2612");
        state.ResumeTiming();
    }
    report(state, faults);
}
BENCHMARK(BM_SiteWalk)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_AlbumWalk(benchmark::State& state) {
    orb::bench::SampleWindow& w = window();
    w.window->briefingWalks()->setThreads(static_cast<unsigned>(state.range(0)));
    const long faults = minorFaults();
    for (auto _ : state) {
        w.window->Btn_Click(16);
        state.PauseTiming();
        std::filesystem::remove_all(w.folder / "Direct");
        state.ResumeTiming();
    }
    report(state, faults);
}
BENCHMARK(BM_AlbumWalk)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_DestinationFolder(benchmark::State& state) {
    orb::bench::SampleWindow& w = window();
    QString list;
    for (const std::string& code : w.window->state().lists.icaoCodes) {
        list += QString::fromStdString(code) + QLatin1Char('|');
    }
    w.window->destinationFolder()->setThreads(static_cast<unsigned>(state.range(0)));
    const long faults = minorFaults();
    for (auto _ : state) {
        w.window->destinationFolder()->DossierVignettes(list, QStringLiteral("Monde"));
        state.PauseTiming();
        std::filesystem::remove_all(w.folder / "Couloir");
        state.ResumeTiming();
    }
    report(state, faults);
}
BENCHMARK(BM_DestinationFolder)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
