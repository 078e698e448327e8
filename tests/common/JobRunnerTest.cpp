#include "common/JobRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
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

// Items of a parallel job finish out of order (later items are quicker); the calling thread must
// still see them in index order, each once, after its work.
TEST(JobRunnerInParallel, HandsItemsOverInIndexOrderWhateverOrderTheyFinish) {
    for (unsigned threads : {1u, 2u, 8u}) {
        SCOPED_TRACE(threads);
        JobRunner runner;
        ScriptedSink sink;
        constexpr std::size_t count = 64;
        std::vector<int> worked(count, 0);
        std::vector<std::size_t> order;
        std::mutex threadsMutex;
        std::set<std::thread::id> workers;
        const auto caller = std::this_thread::get_id();
        EXPECT_EQ(runner.runInParallel(
                      count,
                      [&](std::size_t i) {
                          std::this_thread::sleep_for(std::chrono::microseconds((count - i) * 20));
                          worked[i] = 1;
                          std::lock_guard lock(threadsMutex);
                          workers.insert(std::this_thread::get_id());
                      },
                      [&](std::size_t i) {
                          EXPECT_EQ(std::this_thread::get_id(), caller);
                          EXPECT_EQ(worked[i], 1) << i;
                          order.push_back(i);
                      },
                      sink, threads),
                  JobResult::Finished);
        ASSERT_EQ(order.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(order[i], i);
        }
        EXPECT_EQ(sink.percents.front(), 0);
        EXPECT_EQ(sink.percents.back(), 100);
        EXPECT_TRUE(std::is_sorted(sink.percents.begin(), sink.percents.end()));
        if (threads == 1) {
            EXPECT_EQ(workers, std::set<std::thread::id>{caller}); // one thread: the caller's own
        } else {
            EXPECT_EQ(workers.count(caller), 0u);
        }
        EXPECT_FALSE(runner.running());
    }
}

// A stop lets the items under way finish and hands every one of them over, in index order: each
// item that ran reaches the calling thread; no new item starts.
TEST(JobRunnerInParallel, StopsSoonAndHandsOverEveryItemThatRan) {
    JobRunner runner;
    ScriptedSink sink;
    constexpr std::size_t count = 10000;
    std::atomic<std::size_t> started{0};
    std::size_t handed = 0;
    sink.stopAfter = 5;
    EXPECT_EQ(runner.runInParallel(
                  count,
                  [&](std::size_t) {
                      ++started;
                      std::this_thread::sleep_for(std::chrono::microseconds(200));
                  },
                  [&](std::size_t i) {
                      EXPECT_EQ(i, handed);
                      ++handed;
                      ++sink.items;
                  },
                  sink, 4),
              JobResult::Stopped);
    EXPECT_GE(handed, 5u);
    EXPECT_EQ(handed, started.load());     // the items finished after the stop was seen too
    EXPECT_LT(started.load(), count / 10); // workers run only a few items ahead of the hand-over
    EXPECT_FALSE(runner.running());
}

// A stop asked while the job is paused: the workers finish the items in hand, which are handed
// over, and start no other, although the pause ends with the stop.
TEST(JobRunnerInParallel, AStopAskedDuringAPauseStartsNoFurtherItem) {
    constexpr unsigned kThreads = 2;
    struct PausedSink : ProgressSink {
        std::mutex mutex;
        std::condition_variable changed;
        std::set<std::size_t> entered; // items whose work began
        std::size_t left = 0;          // items whose work ended
        bool gateOpen = false;         // work of every item waits for it
        bool stop = false;
        std::set<std::size_t> enteredAtStop;
        void progress(int) override {}
        bool stopRequested() override {
            std::unique_lock lock(mutex);
            if (stop) {
                // Give a worker let go too early the time to take another item, which the
                // check below then sees: the items under way are finished first.
                changed.wait(lock, [&] { return left == entered.size(); });
                changed.wait_for(lock, std::chrono::milliseconds(300),
                                 [&] { return entered != enteredAtStop; });
            }
            return stop;
        }
        void waitWhilePaused() override {
            // Paused until both workers are inside an item they cannot end (the gate is shut),
            // then STOP: what is under way is exactly what had begun.
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return entered.size() - left == kThreads; });
            enteredAtStop = entered;
            stop = true;
            gateOpen = true;
            changed.notify_all();
        }
    } sink;
    JobRunner runner;
    std::vector<std::size_t> handed;
    EXPECT_EQ(runner.runInParallel(
                  1000,
                  [&](std::size_t i) {
                      std::unique_lock lock(sink.mutex);
                      sink.entered.insert(i);
                      sink.changed.notify_all();
                      sink.changed.wait(lock, [&] { return sink.gateOpen; });
                      ++sink.left;
                      sink.changed.notify_all();
                  },
                  [&](std::size_t i) { handed.push_back(i); }, sink, kThreads),
              JobResult::Stopped);
    EXPECT_EQ(sink.entered, sink.enteredAtStop);
    // Every item that ran was handed over, in index order.
    EXPECT_EQ(std::set<std::size_t>(handed.begin(), handed.end()), sink.entered);
    EXPECT_TRUE(std::is_sorted(handed.begin(), handed.end()));
    EXPECT_FALSE(runner.running());
}

TEST(JobRunnerInParallel, AWorkerExceptionReachesTheCallerAndFreesTheRunner) {
    JobRunner runner;
    ScriptedSink sink;
    EXPECT_THROW(runner.runInParallel(
                     100, [](std::size_t i) { if (i == 7) throw std::runtime_error("boom"); }, [](std::size_t) {},
                     sink, 4),
                 std::runtime_error);
    EXPECT_FALSE(runner.running());
    EXPECT_EQ(runner.runInParallel(3, [](std::size_t) {}, [](std::size_t) {}, sink, 4), JobResult::Finished);
}

} // namespace
} // namespace orb
