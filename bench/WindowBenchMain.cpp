// The main of the benchmarks that drive the main window (bench/<Name>WindowBench.cpp): the
// offscreen widget application the window needs (with the browser's library the build made), then
// the benchmarks, then what they kept.
#include "WindowBenchMain.h"

#include "webpanel/ui/WebPanel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <vector>

namespace orb::bench {

namespace {
std::vector<std::function<void()>>& releases() {
    static std::vector<std::function<void()>> pending;
    return pending;
}
} // namespace

void releaseBeforeTheApplication(std::function<void()> release) { releases().push_back(std::move(release)); }

} // namespace orb::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    QApplication app(argc, argv);
    orb::WebPanel::setBrowserLibrary(QStringLiteral(ORBELINS_BROWSER_LIBRARY)); // the build's, not beside the bench
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& pending = orb::bench::releases();
    while (!pending.empty()) {
        const std::function<void()> release = std::move(pending.back());
        pending.pop_back();
        release();
    }
    return 0;
}
