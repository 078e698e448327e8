#pragma once
// Runs a long job item by item, on the user-interface thread or on a pool of worker threads watched
// from it: progress as a percentage, a stop request seen after each item, a pause that waits
// without spinning. One job at a time.
#include <cstddef>
#include <functional>

namespace orb {

// What a job reports to and asks of the window that runs it.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void progress(int percent) = 0;
    // True when the user asked the job to stop.
    virtual bool stopRequested() = 0;
    // Returns once the job is not paused (at once when it is not); may let window events run.
    virtual void waitWhilePaused() = 0;
};

enum class JobResult { Finished, Stopped, Refused };

class JobRunner {
public:
    // Runs `item(i)` for i in [0, count), reporting progress every `progressEvery` items. A second
    // run while one is going is refused (the first goes on untouched).
    JobResult run(std::size_t count, const std::function<void(std::size_t)>& item, ProgressSink& sink,
                  std::size_t progressEvery = 100);
    // Runs `work(i)` for i in [0, count) on `threads` worker threads (0: one per core) while the
    // calling thread hands each finished item to `done(i)` in index order, reports progress as
    // items finish, and watches the sink for a stop or a pause (no new item starts while paused,
    // nor after a stop asked during the pause). A stop lets the items under way finish and hands
    // every finished item to `done` before it returns; none starts after it is seen. With
    // one thread, or for fewer than two items, everything runs on the calling thread as run()
    // does. `work` must be safe to call from several threads at once; `done` runs on the calling
    // thread only. An exception thrown by `work` is rethrown on the calling thread.
    JobResult runInParallel(std::size_t count, const std::function<void(std::size_t)>& work,
                            const std::function<void(std::size_t)>& done, ProgressSink& sink, unsigned threads = 0);
    bool running() const { return running_; }
    // How many items the last run (refused ones aside) began: every one when it ran to its end;
    // after a stop, those begun before the stop was seen, since none begins after it.
    std::size_t started() const { return started_; }

private:
    bool running_ = false;
    std::size_t started_ = 0;
};

} // namespace orb
