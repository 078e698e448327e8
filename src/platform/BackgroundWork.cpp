#include "platform/BackgroundWork.h"

#include <thread>

namespace orb {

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
    std::thread([work = std::move(work), finished] {
        work();
        finished->store(true);
    }).detach();
    poll_.start();
    return true;
}

} // namespace orb
