#include "common/JobRunner.h"

#include <gtest/gtest.h>

#include <vector>

namespace orb {
namespace {

// A sink that stops after a given item and pauses once, resuming at the next wait.
struct ScriptedSink : ProgressSink {
    std::vector<int> percents;
    std::size_t stopAfter = SIZE_MAX;
    std::size_t items = 0;
    int waits = 0;
    void progress(int percent) override { percents.push_back(percent); }
    bool stopRequested() override { return items >= stopAfter; }
    void waitWhilePaused() override { ++waits; }
};

TEST(JobRunner, RunsEveryItemWithProgress) {
    JobRunner runner;
    ScriptedSink sink;
    std::vector<std::size_t> seen;
    EXPECT_EQ(runner.run(250, [&](std::size_t i) { seen.push_back(i); ++sink.items; }, sink, 100), JobResult::Finished);
    EXPECT_EQ(seen.size(), 250u);
    EXPECT_EQ(sink.percents, (std::vector<int>{0, 0, 40, 80, 100}));
    EXPECT_EQ(sink.waits, 250);
    EXPECT_FALSE(runner.running());
}

TEST(JobRunner, StopsAfterTheCurrentItem) {
    JobRunner runner;
    ScriptedSink sink;
    sink.stopAfter = 3;
    std::size_t done = 0;
    EXPECT_EQ(runner.run(50, [&](std::size_t) { ++done; ++sink.items; }, sink), JobResult::Stopped);
    EXPECT_EQ(done, 3u);
    EXPECT_FALSE(runner.running());
}

TEST(JobRunner, ASecondRunWhileOneGoesIsRefused) {
    JobRunner runner;
    ScriptedSink sink;
    JobResult inner = JobResult::Finished;
    runner.run(2, [&](std::size_t) { inner = runner.run(5, [](std::size_t) {}, sink); }, sink);
    EXPECT_EQ(inner, JobResult::Refused);
    EXPECT_EQ(runner.run(0, [](std::size_t) {}, sink), JobResult::Finished); // free again
}

TEST(JobRunner, AnExceptionEndsTheJobAndFreesTheRunner) {
    JobRunner runner;
    ScriptedSink sink;
    EXPECT_THROW(runner.run(5, [](std::size_t i) { if (i == 2) throw std::runtime_error("boom"); }, sink),
                 std::runtime_error);
    EXPECT_FALSE(runner.running());
}

} // namespace
} // namespace orb
