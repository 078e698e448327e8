#include "platform/BackgroundWork.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace orb {

namespace {

// The threads of the works started and not yet joined, and how many of them still run their
// work. Never destroyed: a thread that outlives the program's wait still finds it.
struct Threads {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
    std::vector<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> started;

    // Joins the threads whose work has returned (each is at most leaving its last lines).
    void joinEnded() {
        std::erase_if(started, [](auto& thread) {
            if (!thread.second->load()) {
                return false;
            }
            thread.first.join();
            return true;
        });
    }
};

Threads& threads() {
    static auto* all = new Threads;
    return *all;
}

} // namespace

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent) {
    poll_.setInterval(20);
    connect(&poll_, &QTimer::timeout, this, [this] {
        if (!finished_ || !finished_->load()) {
            return;
        }
        poll_.stop();
        finished_.reset();
        auto done = std::move(done_);
        done_ = nullptr;
        if (done) {
            done(); // may start the next piece of work, or delete this object last
        }
    });
}

bool BackgroundWork::start(std::function<void()> work, std::function<void()> done) {
    if (running()) {
        return false;
    }
    auto finished = std::make_shared<std::atomic<bool>>(false);
    finished_ = finished;
    done_ = std::move(done);
    Threads& all = threads();
    const std::lock_guard lock(all.mutex);
    all.joinEnded();
    ++all.running;
    all.started.emplace_back(std::thread([work = std::move(work), finished]() mutable {
                                 work();
                                 work = nullptr; // what it owns goes before it counts as ended
                                 Threads& all = threads();
                                 const std::lock_guard lock(all.mutex);
                                 --all.running;
                                 finished->store(true);
                                 all.ended.notify_all();
                             }),
                             finished);
    poll_.start();
    return true;
}

bool BackgroundWork::waitForAll(std::chrono::milliseconds limit) {
    Threads& all = threads();
    std::unique_lock lock(all.mutex);
    if (!all.ended.wait_for(lock, limit, [&all] { return all.running == 0; })) {
        return false;
    }
    all.joinEnded();
    return true;
}

int BackgroundWork::programEnd(int code) {
    if (!waitForAll(kEndLimit)) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

} // namespace orb
