// The program's start-up on the world sample, as a user starts it: from the start of a new
// process to the main window painted once its start-up has run, then the memory of the program
// and of every helper process it started, once at rest (two seconds later). Each iteration starts
// a child process that builds the window as the program's main does. Beside it, in the same run:
//   floor: a bare Qt Widgets window of the same size (bench_StartupFloor, linked to Qt Widgets
//     alone): what any Qt program pays; the program's own share is its time above the floor;
//   engineAtStartPrevious: the browser's library loaded before the application, as when the
//     program linked the web engine, which then made its OpenGL context with the application (the
//     browser itself made at the first page, as before): the previous start-up, for the ratio.
// Counters: app_ms, window_ms and load_ms, when the application, the main window and its
// start-up (Form_Load) were done (milliseconds from the process's start; the floor gives its
// application's time for all three); cpu_ms, the processor time of the process when shown, which
// a busy machine disturbs less than the elapsed time; rss_mb and pss_mb of the program and its helpers together
// (PSS shares the pages they have in common); helpers, the number of helper processes.
// "Shown" is when the window system has taken the first picture of the window, after a round trip
// to it: until then the user sees nothing, and an X server takes tens of milliseconds to take in a
// window of this size, which a clock stopped as the paint ends would leave out for one side and
// not the other (the program waits for the server at its first events, the floor does not).
// Aims: shown within 50 ms of the floor; under 200 MB together. Measure with the platform the
// user has (QT_QPA_PLATFORM=xcb under Xvfb: the OpenGL context costs there, not offscreen);
// the benchmark sets offscreen only when no platform is named. And with a session bus, as a
// desktop has (`dbus-run-session -- bench_StartupProcess ...`): without one, the accessibility
// bridge that the first text of a window starts waits for the bus to be found, 20 to 70 ms in the
// program's process and about 7 ms in the floor's.
#include "TempFolder.h"
#include "common/Clock.h"
#include "common/Settings.h"
#include "common/ui/FrenchTranslation.h"
#include "mainwindow/MainWindow.h"
#include "platform/FontsAhead.h"
#include "platform/Dialogs.h"
#include "webpanel/ui/WebPanel.h"

#include <QApplication>
#include <QEvent>
#include <QLibrary>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

class SilentDialogs : public orb::Dialogs {
  public:
    void information(const QString&, const QString&) override {}
    void warning(const QString&, const QString&) override {}
    bool question(const QString&, const QString&) override { return false; }
};

long long steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double millisecondsSince(long long startNs) { return static_cast<double>(steadyNowNs() - startNs) / 1e6; }

// The processor time of this process (every thread) so far, in milliseconds: less disturbed than
// the elapsed time by other work on a busy machine.
double processorMilliseconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Writes the times to `fd` after the first paint of `window` that follows arm(); with no `fd`
// (-1: a start run by hand, under a profiler), to the standard error, and the program ends.
class PaintWatch final : public QObject {
  public:
    PaintWatch(int fd, long long startNs) : fd_(fd), startNs_(startNs) {}
    std::map<std::string, double> times;

    void arm(QWidget* window) {
        window->installEventFilter(this);
        window->update();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { // once the paint is done
                // ...and the window system has the picture: what the user sees (the floor waits
                // the same way).
                QGuiApplication::sync();
                std::string line;
                for (const auto& [name, ms] : times) {
                    line += name + " " + std::to_string(ms) + " ";
                }
                line += "cpu " + std::to_string(processorMilliseconds()) + " shown " +
                        std::to_string(millisecondsSince(startNs_)) + "\n";
                if (fd_ < 0) {
                    std::cerr << line;
                    QApplication::quit();
                    return;
                }
                (void)!::write(fd_, line.data(), line.size());
                ::close(fd_);
            });
        }
        return false;
    }

  private:
    int fd_;
    long long startNs_;
    bool done_ = false;
};

// The child: the window built as main() builds it (settings in memory, no message boxes), shown,
// its start-up run; then the times on `fd` once the window has painted, then the event loop.
int startWindow(int argc, char** argv, int fd, long long startNs, const std::filesystem::path& folder,
                bool engineAtStart) {
    const std::jthread fonts = orb::loadFontConfigurationAhead(); // as the program's main
    if (engineAtStart) {
        // Loaded before the application, the web engine sets up its OpenGL context with it.
        QLibrary(QStringLiteral(ORBELINS_BROWSER_LIBRARY)).load();
    }
    QApplication app(argc, argv);
    PaintWatch watch(fd, startNs);
    watch.times["app"] = millisecondsSince(startNs);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Orbelins"));
    QApplication::setApplicationName(QStringLiteral("Orbelins"));
    orb::installQtFrenchTranslation(app);
    orb::MemorySettings settings;
    SilentDialogs dialogs;
    orb::MainWindow window(folder, orb::systemClock(), settings, dialogs);
    watch.times["window"] = millisecondsSince(startNs);
    if (!window.Form_Load()) {
        return 1;
    }
    watch.times["load"] = millisecondsSince(startNs);
    watch.arm(&window);
    window.show();
    return QApplication::exec();
}

// A data folder of links to the sample: the start-up may write there.
std::filesystem::path dataFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path name = orb::bench::makeTempFolder("orbelins-startup");
        for (const auto& entry : std::filesystem::directory_iterator(ORBELINS_SAMPLE_DIR)) {
            std::filesystem::create_symlink(entry.path(), name / entry.path().filename());
        }
        return name;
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

enum class Start { Program, Floor, EngineAtStart };

void BM_StartUpToMainWindowShown(benchmark::State& state, Start start) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string folder = dataFolder().string();
    std::map<std::string, double> sums;
    double rssKb = 0;
    double pssKb = 0;
    std::size_t helpers = 0;
    for (auto _ : state) {
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const long long startNs = steadyNowNs();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const std::string at = std::to_string(startNs);
            if (start == Start::Floor) {
                ::execl(ORBELINS_STARTUP_FLOOR, ORBELINS_STARTUP_FLOOR, fd.c_str(), at.c_str(), nullptr);
            } else {
                ::execl(self.c_str(), self.c_str(),
                        start == Start::EngineAtStart ? "--start-window-with-engine" : "--start-window", fd.c_str(),
                        at.c_str(), folder.c_str(), nullptr);
            }
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string line;
        for (char c = 0; c != '\n';) {
            pollfd wait{fds[0], POLLIN, 0};
            if (::poll(&wait, 1, 120000) != 1 || ::read(fds[0], &c, 1) != 1) {
                break;
            }
            line += c;
        }
        ::close(fds[0]);
        std::map<std::string, double> times;
        std::istringstream fields(line);
        for (std::string name; fields >> name;) {
            fields >> times[name];
        }
        if (!times.contains("shown")) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            state.SkipWithError("the window was not shown");
            return;
        }
        state.SetIterationTime(times["shown"] / 1000.0);
        for (const char* name : {"app", "window", "load", "cpu"}) {
            sums[name] += times[name];
        }

        if (start != Start::Floor) {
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
        }
        ::waitpid(pid, nullptr, 0);
    }
    for (const auto& [name, sum] : sums) {
        state.counters[name + "_ms"] = sum / static_cast<double>(state.iterations());
    }
    if (start != Start::Floor) {
        state.counters["rss_mb"] = rssKb / 1024.0;
        state.counters["pss_mb"] = pssKb / 1024.0;
        state.counters["helpers"] = static_cast<double>(helpers);
    }
}
BENCHMARK_CAPTURE(BM_StartUpToMainWindowShown, floor, Start::Floor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_StartUpToMainWindowShown, browserAtFirstPage, Start::Program)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_StartUpToMainWindowShown, engineAtStartPrevious, Start::EngineAtStart)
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
    if (argc == 5 && (std::string_view(argv[1]) == "--start-window" ||
                      std::string_view(argv[1]) == "--start-window-with-engine")) {
        return startWindow(1, argv, std::atoi(argv[2]), std::atoll(argv[3]), argv[4],
                           std::string_view(argv[1]).ends_with("engine"));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder(), ec);
    return 0;
}
