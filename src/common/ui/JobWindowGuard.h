#pragma once
// A window outlives the jobs it hosts. A close of the window while one of its panels' jobs runs on
// the window's thread (a JobSlot among its children is held) stops every such job quietly and is
// put off: the window stays, and closes as asked once the last of them has returned, so nothing a
// job uses is destroyed under it. Jobs in the background are stopped quietly too, but never waited
// for.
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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void jobReturned();

  private:
    QPointer<QWidget> window_;
    std::function<void()> firstClose_;
    bool hideWhilePutOff_;
    bool closeAsked_ = false;
    bool putOff_ = false;
};

} // namespace orb
