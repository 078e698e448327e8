#pragma once
// A window outlives the jobs it hosts. A close of the window while one of its panels' jobs runs on
// the window's thread (a JobSlot among its children is held) stops every such job quietly and is
// put off: the window stays, and closes as asked once the last of them has returned, so nothing a
// job uses is destroyed under it. Jobs in the background are stopped quietly too, but never waited
// for. From the close on, no job of the window (nor of the windows it hosts) starts: JobSlot::take
// refuses it without a word, until the window is shown again after a close that went through.
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace orb {

class JobWindowGuard : public QObject {
    Q_OBJECT
  public:
    // `window` is watched from now to its end. `firstClose` runs once, at the first close asked,
    // before any job is told to stop (the main window marks the program as closing there).
    // `hideWhilePutOff`: the window disappears at once and only goes for good after the jobs; the
    // main window stays in sight instead, the program ending with it.
    explicit JobWindowGuard(QWidget* window, std::function<void()> firstClose = {}, bool hideWhilePutOff = true);

    // Some job of the window runs on the window's thread.
    bool jobsRunning() const;
    // A close was asked and waits for the jobs.
    bool closePutOff() const { return putOff_; }
    // A close was asked and goes on (now or after the jobs): the window serves no new job.
    bool closing() const { return closing_; }
    // The guard of `window`, if it has one, says it is closing.
    static bool closing(const QObject* window);

    // Who asks a window to close: the user, of the window itself, or the end of the program.
    enum class CloseBy { Window, ProgramEnd };
    // `mayClose` runs at a close the user asks, before anything is stopped: false keeps the window
    // as it is (a question about unsaved work answered no). Not asked again for the close that
    // follows the jobs' return. It is told who asks, so that its question can say what goes on.
    void askFirst(std::function<bool(CloseBy)> mayClose) { mayClose_ = std::move(mayClose); }
    // What a close of `window` would ask first (its guard's askFirst), asked now for a close that
    // comes from elsewhere (the end of the program): true when the window may go (no guard or no
    // question, a close already on its way, or the question answered yes).
    static bool mayClose(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void jobReturned();

  private:
    QPointer<QWidget> window_;
    std::function<void()> firstClose_;
    std::function<bool(CloseBy)> mayClose_;
    bool hideWhilePutOff_;
    bool closeAsked_ = false;
    bool closing_ = false;
    bool putOff_ = false;
};

// A window whose close waits for its jobs is going: what opens it makes a new one rather than show
// it again, to be closed under the user when the jobs return.
template <class Window>
void forgetIfClosing(QPointer<Window>& window) {
    if (window && JobWindowGuard::closing(window)) {
        window = nullptr;
    }
}

} // namespace orb
