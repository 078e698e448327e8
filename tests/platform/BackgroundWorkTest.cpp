#include "platform/BackgroundWork.h"

#include "support/RunAlone.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace orb {
namespace {

// The program's end waits for every work still running, also one whose object has gone (a window
// closed while its transfer ends), and says so when one still runs at the limit; the work's end
// is handed back to its owner only while the owner lives.
TEST(BackgroundWork, TheEndWaitsForEveryWorkStillRunning) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> returned{false};
    bool doneRan = false;
    {
        BackgroundWork work;
        ASSERT_TRUE(work.start([released, &returned] { released.wait(); returned = true; },
                               [&doneRan] { doneRan = true; }));
        EXPECT_TRUE(work.running());
        EXPECT_FALSE(work.start([] {}, [] {})); // one at a time
    } // the owner goes first
    EXPECT_FALSE(BackgroundWork::waitForAll(std::chrono::milliseconds(50)));
    EXPECT_FALSE(returned);
    release.set_value();
    EXPECT_TRUE(BackgroundWork::waitForAll(std::chrono::minutes(1)));
    EXPECT_TRUE(returned);
    QCoreApplication::processEvents();
    EXPECT_FALSE(doneRan);

    // With its owner alive, the end of the work is handed back on the owner's thread.
    BackgroundWork work;
    const auto owner = std::this_thread::get_id();
    std::thread::id doneOn;
    ASSERT_TRUE(work.start([] {}, [&doneOn] { doneOn = std::this_thread::get_id(); }));
    EXPECT_TRUE(BackgroundWork::waitForAll(std::chrono::minutes(1)));
    while (work.running()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(doneOn, owner);
}

// A work that never returns does not keep the program from ending: its end waits for it up to its
// limit, then ends the process at once with the program's code. Run in a process of its own, which
// this ends.
TEST(BackgroundWork, TheEndWaitsNoLongerThanItsLimitForAWorkThatNeverReturns) {
    constexpr int kProgramCode = 7;
    if (test::runningAlone()) {
        BackgroundWork work;
        ASSERT_TRUE(work.start(
            [] {
                std::promise<void> never;
                never.get_future().wait();
            },
            [] {}));
        BackgroundWork::programEnd(kProgramCode);
        ADD_FAILURE() << "the end returned while a work still ran";
        return;
    }
    // A bound, not a budget: the end's own wait is 10 s.
    const test::AloneRun alone = test::runAlone(std::chrono::minutes(2));
    ASSERT_TRUE(alone.ended) << "the program did not end\n" << alone.output;
    EXPECT_FALSE(alone.crashed) << alone.output;
    EXPECT_EQ(alone.exitCode, kProgramCode) << alone.output;
    EXPECT_GE(alone.took, BackgroundWork::kEndLimit); // it did wait for the work first
}

} // namespace
} // namespace orb
