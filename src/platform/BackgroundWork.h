#pragma once
// One piece of work on a thread of its own, its end handed back to the user-interface thread:
// `done` runs on the owner's thread once `work` returned, unless the object was destroyed first,
// in which case the result is dropped. The thread never touches the object, so destroying it
// (a window closed) never waits on the work; the work must own what it uses. The program's end
// waits for every work still running (waitForAll), so that no thread still uses a library that
// the exit handlers take down.
#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace orb {

class BackgroundWork : public QObject {
  public:
    explicit BackgroundWork(QObject* parent = nullptr);

    // Starts `work`; a start while one runs is refused (false).
    bool start(std::function<void()> work, std::function<void()> done);
    bool running() const { return finished_ != nullptr; }

    // Waits up to `limit` for every work started by any object to return and for its thread to
    // end. False when some work still runs at the limit.
    static bool waitForAll(std::chrono::milliseconds limit);
    // How long the program's end waits for work told to stop (a transfer ends at its next
    // progress report).
    static constexpr std::chrono::seconds kEndLimit{10};
    // The last step of a program's main: waits up to kEndLimit for the work still running, so
    // that the exit handlers never take down a library a thread still uses, and gives `code`
    // back; at the limit, ends the process at once with `code`, without those handlers.
    static int programEnd(int code);

  private:
    std::shared_ptr<std::atomic<bool>> finished_;
    std::function<void()> done_;
    QTimer poll_;
};

} // namespace orb
