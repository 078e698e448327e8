#pragma once
// One piece of work on a thread of its own, its end handed back to the user-interface thread:
// `done` runs on the owner's thread once `work` returned, unless the object was destroyed first,
// in which case the result is dropped. The thread never touches the object, so destroying it
// (a window closed, the exit) never waits on the work; the work must own what it uses.
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace orb {

class BackgroundWork : public QObject {
  public:
    explicit BackgroundWork(QObject* parent = nullptr);

    // Starts `work`; a start while one runs is refused (false).
    bool start(std::function<void()> work, std::function<void()> done);
    bool running() const { return finished_ != nullptr; }

  private:
    std::shared_ptr<std::atomic<bool>> finished_;
    std::function<void()> done_;
    QTimer poll_;
};

} // namespace orb
