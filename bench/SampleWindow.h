#pragma once
// The main window of a window benchmark, on a temporary data folder whose files link to the world
// sample (so that what the benchmark writes stays there). `prepare` adjusts the folder and the
// settings before the window starts. A benchmark keeps one for the whole program and lets it go
// before the application (releaseBeforeTheApplication).
#include "TempFolder.h"
#include "WindowBenchMain.h"

#include "common/Clock.h"
#include "common/Settings.h"
#include "mainwindow/MainWindow.h"
#include "platform/Dialogs.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

namespace orb::bench {

class SilentDialogs : public Dialogs {
  public:
    void information(const QString&, const QString&) override {}
    void warning(const QString&, const QString&) override {}
    bool question(const QString&, const QString&) override { return false; }
};

struct SampleWindow {
    std::filesystem::path folder;
    FixedClock clock{makeLocalDateTime(2026, 12, 13, 10, 45, 50)};
    MemorySettings settings;
    SilentDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    explicit SampleWindow(const std::function<void(SampleWindow&)>& prepare = {}) {
        folder = makeTempFolder("orbelins-bench");
        for (const auto& entry : std::filesystem::directory_iterator(ORBELINS_SAMPLE_DIR)) {
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
        }
        if (prepare) {
            prepare(*this);
        }
        window = std::make_unique<MainWindow>(folder, clock, settings, dialogs);
        if (!window->Form_Load() || window->state().lists.icaoCodes.size() < 1000) {
            std::cerr << "the sample did not load\n";
            std::exit(1);
        }
    }
    ~SampleWindow() {
        window.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    SampleWindow(const SampleWindow&) = delete;
    SampleWindow& operator=(const SampleWindow&) = delete;
};

} // namespace orb::bench
