#pragma once
// The window lock that keeps the user from the main window's controls while a long job runs.
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace orb {

class ControlTree;

// The window lock around a long job: disables the window's interactive controls (menu labels,
// header fields, the count label, lists, text boxes, pictures, check boxes, command buttons and
// scroll bars) and keeps the jobs' stop controls Btn(49) and Command39 usable (the list tools'
// OP(3) pause and OP(4) stop are never taken). The destructor gives every control
// back the state it had, also when the job ends with an exception; a control that was disabled
// before stays disabled. A locked control that had the focus loses it for the job (rather than
// handing it down the focus chain) and gets it back after, when it is still shown and enabled.
class WindowLock {
  public:
    explicit WindowLock(ControlTree& controls);
    ~WindowLock();
    WindowLock(const WindowLock&) = delete;
    WindowLock& operator=(const WindowLock&) = delete;

  private:
    std::vector<std::pair<QPointer<QWidget>, bool>> saved_;
    QPointer<QWidget> focus_;
};

} // namespace orb
