#include "platform/BackgroundWork.h"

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

} // namespace
} // namespace orb
