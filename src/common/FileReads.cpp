/*
 * Hands the path of each noted read to a single observer. The atomic flag lets a read skip the
 * lock while no observer is set.
 */
#include "common/FileReads.h"

#include <atomic>
#include <mutex>

namespace orb {
namespace {

struct Observer {
    std::atomic<bool> active{false};
    std::mutex mutex;
    std::function<void(const std::filesystem::path&)> heard;
};

Observer& observer() {
    static Observer* const one = new Observer; // a read on another thread may outlive the statics
    return *one;
}

} // namespace

void noteFileRead(const std::filesystem::path& path) {
    Observer& o = observer();
    if (!o.active.load(std::memory_order_relaxed)) {
        return;
    }
    const std::lock_guard lock(o.mutex);
    // Tested again under the lock, since the observer may have been cleared after the flag was
    // read. It runs with the lock held, so it must not call either function here.
    if (o.heard) {
        o.heard(path);
    }
}

void setFileReadObserver(std::function<void(const std::filesystem::path& path)> heard) {
    Observer& o = observer();
    const std::lock_guard lock(o.mutex);
    o.heard = std::move(heard);
    o.active = static_cast<bool>(o.heard);
}

} // namespace orb
