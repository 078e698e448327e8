#pragma once
// The test running now, run again alone in a new process of this test program: for what a test
// cannot show inside a process shared with others (a library loaded at the start, the end of the
// event loop, the end of the process). The new process sees ORB_TEST_ALONE set.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace orb::test {

// This process is the one runAlone started.
inline bool runningAlone() { return !qEnvironmentVariableIsEmpty("ORB_TEST_ALONE"); }

struct AloneRun {
    bool ended = false;               // by itself, before the bound
    bool crashed = false;             // ended by a signal
    int exitCode = -1;
    std::chrono::milliseconds took{}; // from its start to its end, or to the bound
    std::string output;               // what it wrote, both channels
    // It ran the test, which passed.
    bool passed() const {
        return ended && !crashed && exitCode == 0 && output.find("[  PASSED  ] 1 test.") != std::string::npos;
    }
};

// Runs the current test alone and waits for its end up to `bound` (a bound, not a budget: past
// it the process is killed and the run says it did not end).
inline AloneRun runAlone(std::chrono::milliseconds bound) {
    const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess alone;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORB_TEST_ALONE"), QStringLiteral("1"));
    alone.setProcessEnvironment(environment);
    alone.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    alone.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QLatin1String(self->test_suite_name()), QLatin1String(self->name()))});
    AloneRun run;
    run.ended = alone.waitForFinished(static_cast<int>(bound.count()));
    run.took = std::chrono::milliseconds(clock.elapsed());
    if (!run.ended) {
        alone.kill();
        alone.waitForFinished();
    }
    run.crashed = alone.exitStatus() == QProcess::CrashExit;
    run.exitCode = alone.exitCode();
    run.output = alone.readAll().toStdString();
    return run;
}

} // namespace orb::test
