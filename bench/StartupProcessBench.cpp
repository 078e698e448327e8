// The program's start-up on the world sample, offscreen, as a user starts it: from the start of
// a new process to the main window shown with its start-up run, then the memory of the program
// and of every helper process it started, once at rest (two seconds later). Each iteration starts
// this program again in a child process that builds the window as the program's main does.
// Counters: rss_mb and pss_mb of the program and its helpers together (PSS shares the pages
// they have in common), helpers the number of helper processes. Aims: under 0.3 s on a quiet
// machine, under 200 MB together.
#include "common/Clock.h"
#include "common/Settings.h"
#include "common/ui/FrenchTranslation.h"
#include "mainwindow/MainWindow.h"
#include "platform/Dialogs.h"
#include "webpanel/ui/WebPanel.h"

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

class SilentDialogs : public orb::Dialogs {
  public:
    void information(const QString&, const QString&) override {}
    bool question(const QString&, const QString&) override { return false; }
};

// The child: the window built as main() builds it (settings in memory, no message boxes), then
// one byte on `fd` once the first events after the start-up have run, then the event loop.
// With `browserAtStart`, the browser is made with the window, as the program did before it made
// it at the first page: the previous way, kept for the ratio.
int startWindow(int argc, char** argv, int fd, const std::filesystem::path& folder, bool browserAtStart) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Orbelins"));
    QApplication::setApplicationName(QStringLiteral("Orbelins"));
    orb::installQtFrenchTranslation(app);
    orb::MemorySettings settings;
    SilentDialogs dialogs;
    orb::MainWindow window(folder, orb::systemClock(), settings, dialogs);
    if (browserAtStart) {
        window.webPanel()->view();
    }
    window.show();
    if (!window.Form_Load()) {
        return 1;
    }
    QTimer::singleShot(0, [fd] {
        const char shown = 1;
        (void)!::write(fd, &shown, 1);
        ::close(fd);
    });
    return QApplication::exec();
}

// A data folder of links to the sample: the start-up may write there.
std::filesystem::path dataFolder() {
    static const std::filesystem::path folder = [] {
        std::string name = (std::filesystem::temp_directory_path() / "orbelins-startup-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            std::cerr << "no temporary folder\n";
            std::exit(1);
        }
        for (const auto& entry : std::filesystem::directory_iterator(ORBELINS_SAMPLE_DIR)) {
            std::filesystem::create_symlink(entry.path(),
                                            std::filesystem::path(name) / entry.path().filename());
        }
        return std::filesystem::path(name);
    }();
    return folder;
}

// The processes whose parent is `pid`, and theirs.
std::vector<pid_t> descendants(pid_t pid) {
    std::vector<pid_t> out;
    std::vector<pid_t> parents = {pid};
    while (!parents.empty()) {
        const pid_t parent = parents.back();
        parents.pop_back();
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            std::getline(stat, line);
            const std::size_t close = line.rfind(')');
            if (close == std::string::npos) {
                continue;
            }
            std::istringstream rest(line.substr(close + 2));
            char stateChar = 0;
            pid_t ppid = 0;
            rest >> stateChar >> ppid;
            if (ppid == parent) {
                const pid_t child = static_cast<pid_t>(std::stol(name));
                out.push_back(child);
                parents.push_back(child);
            }
        }
    }
    return out;
}

// A "Name:   1234 kB" field of a /proc file, in kB (0 when absent).
double procField(pid_t pid, const char* file, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(name + ":")) {
            return std::stod(line.substr(name.size() + 1));
        }
    }
    return 0;
}

void BM_StartUpToMainWindowShown(benchmark::State& state, bool browserAtStart) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string folder = dataFolder().string();
    double rssKb = 0;
    double pssKb = 0;
    std::size_t helpers = 0;
    for (auto _ : state) {
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execl(self.c_str(), self.c_str(), browserAtStart ? "--start-window-with-browser" : "--start-window",
                    fd.c_str(), folder.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(fds[1]);
        pollfd wait{fds[0], POLLIN, 0};
        char shown = 0;
        const bool ready = ::poll(&wait, 1, 120000) == 1 && ::read(fds[0], &shown, 1) == 1;
        const auto end = std::chrono::steady_clock::now();
        ::close(fds[0]);
        if (!ready) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            state.SkipWithError("the window was not shown");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());

        std::this_thread::sleep_for(std::chrono::seconds(2)); // at rest
        std::vector<pid_t> all = descendants(pid);
        helpers = all.size();
        all.push_back(pid);
        rssKb = 0;
        pssKb = 0;
        for (pid_t p : all) {
            rssKb += procField(p, "status", "VmRSS");
            pssKb += procField(p, "smaps_rollup", "Pss");
        }
        for (pid_t p : all) {
            ::kill(p, SIGKILL);
        }
        ::waitpid(pid, nullptr, 0);
    }
    state.counters["rss_mb"] = rssKb / 1024.0;
    state.counters["pss_mb"] = pssKb / 1024.0;
    state.counters["helpers"] = static_cast<double>(helpers);
}
BENCHMARK_CAPTURE(BM_StartUpToMainWindowShown, browserAtFirstPage, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_StartUpToMainWindowShown, browserAtStartPrevious, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox"); // as the program's main
    }
    if (argc == 4 && (std::string_view(argv[1]) == "--start-window" ||
                      std::string_view(argv[1]) == "--start-window-with-browser")) {
        return startWindow(1, argv, std::atoi(argv[2]), argv[3], std::string_view(argv[1]).ends_with("browser"));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder(), ec);
    return 0;
}
