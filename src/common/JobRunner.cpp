#include "common/JobRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace orb {
namespace {

// Takes the runner's one-job flag for the time of a job, when no other job holds it.
struct RunningClaim {
    explicit RunningClaim(bool& running) : flag(running), held(!running) { flag = true; }
    ~RunningClaim() {
        if (held) {
            flag = false;
        }
    }
    RunningClaim(const RunningClaim&) = delete;
    RunningClaim& operator=(const RunningClaim&) = delete;
    bool& flag;
    const bool held;
};

} // namespace

JobResult JobRunner::run(std::size_t count, const std::function<void(std::size_t)>& item, ProgressSink& sink,
                         std::size_t progressEvery) {
    const RunningClaim claim(running_);
    if (!claim.held) {
        return JobResult::Refused;
    }
    if (progressEvery == 0) {
        progressEvery = 1;
    }
    started_ = 0;
    sink.progress(0);
    for (std::size_t i = 0; i < count; ++i) {
        started_ = i + 1;
        item(i);
        if (sink.stopRequested()) {
            return JobResult::Stopped;
        }
        sink.waitWhilePaused();
        if (sink.stopRequested()) {
            return JobResult::Stopped;
        }
        if (i % progressEvery == 0) {
            sink.progress(static_cast<int>(i * 100 / count));
        }
    }
    sink.progress(100);
    return JobResult::Finished;
}

JobResult JobRunner::runInParallel(std::size_t count, const std::function<void(std::size_t)>& work,
                                   const std::function<void(std::size_t)>& done, ProgressSink& sink,
                                   unsigned threads) {
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, count));
    if (threads <= 1) {
        return run(
            count,
            [&](std::size_t i) {
                work(i);
                done(i);
            },
            sink, 1);
    }
    const RunningClaim claim(running_);
    if (!claim.held) {
        return JobResult::Refused;
    }
    started_ = 0;

    // Workers take the next index; they run at most `window` items ahead of the oldest one not
    // handed over yet, so a slow item never lets finished results pile up.
    const std::size_t window = static_cast<std::size_t>(threads) * 4;
    // Two signals: workers wait for room to start an item, the calling thread for a finished one.
    // A finished item wakes only the calling thread: waking every worker for each item made them
    // queue on the signal's own lock.
    std::mutex mutex;
    std::condition_variable canStart;
    std::condition_variable itemFinished;
    std::vector<char> finished(count, 0);
    std::size_t next = 0;          // the next index a worker takes
    std::size_t handedOver = 0;    // items [0, handedOver) went through done()
    bool stopping = false;
    bool held = false;             // paused: no new item starts
    std::exception_ptr failure;

    const auto worker = [&] {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(mutex);
                canStart.wait(lock, [&] { return stopping || next >= count || (!held && next < handedOver + window); });
                if (stopping || next >= count) {
                    return;
                }
                i = next++;
            }
            try {
                work(i);
            } catch (...) {
                {
                    std::lock_guard lock(mutex);
                    if (!failure) {
                        failure = std::current_exception();
                    }
                    stopping = true;
                }
                canStart.notify_all();
            }
            {
                std::lock_guard lock(mutex);
                finished[i] = 1;
            }
            itemFinished.notify_one();
        }
    };
    // The workers end with the job, also when `done` or the sink throws.
    struct Pool {
        std::mutex& mutex;
        std::condition_variable& canStart;
        bool& stopping;
        std::vector<std::thread> threads;
        void join() {
            {
                std::lock_guard lock(mutex);
                stopping = true;
            }
            canStart.notify_all();
            for (std::thread& thread : threads) {
                if (thread.joinable()) {
                    thread.join();
                }
            }
        }
        ~Pool() { join(); }
    } pool{mutex, canStart, stopping, {}};
    pool.threads.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) {
        pool.threads.emplace_back(worker);
    }
    std::size_t shown = 0; // handedOver as the calling thread alone counts it
    // The workers end with the item in hand; then every item that finished is handed over, so a
    // stop loses none of the work done before it.
    const auto finish = [&](JobResult result) {
        {
            // From here no worker takes another item.
            std::lock_guard lock(mutex);
            stopping = true;
            started_ = next;
        }
        pool.join();
        if (failure) {
            std::rethrow_exception(failure);
        }
        for (; shown < count && finished[shown] != 0; ++shown) {
            done(shown);
        }
        return result;
    };

    sink.progress(0);
    std::size_t ready = 0;
    while (shown < count) {
        {
            std::unique_lock lock(mutex);
            itemFinished.wait_for(lock, std::chrono::milliseconds(40),
                             [&] { return failure || finished[handedOver] != 0; });
            if (failure) {
                break;
            }
            ready = handedOver;
            while (ready < count && finished[ready]) {
                ++ready;
            }
        }
        for (; shown < ready; ++shown) {
            done(shown);
        }
        {
            std::lock_guard lock(mutex);
            handedOver = shown;
        }
        canStart.notify_all(); // the window moved on
        sink.progress(static_cast<int>(shown * 100 / count));
        if (sink.stopRequested()) {
            return finish(JobResult::Stopped);
        }
        {
            std::lock_guard lock(mutex);
            held = true;
        }
        sink.waitWhilePaused();
        // A stop asked during the pause is read before the workers are let go: no item starts
        // after it.
        if (sink.stopRequested()) {
            return finish(JobResult::Stopped);
        }
        {
            std::lock_guard lock(mutex);
            held = false;
        }
        canStart.notify_all();
    }
    return finish(JobResult::Finished);
}

} // namespace orb
