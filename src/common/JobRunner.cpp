#include "common/JobRunner.h"

namespace orb {

JobResult JobRunner::run(std::size_t count, const std::function<void(std::size_t)>& item, ProgressSink& sink,
                         std::size_t progressEvery) {
    if (running_) {
        return JobResult::Refused;
    }
    running_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running_};
    if (progressEvery == 0) {
        progressEvery = 1;
    }
    sink.progress(0);
    for (std::size_t i = 0; i < count; ++i) {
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

} // namespace orb
