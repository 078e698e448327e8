#pragma once
// The lock that keeps the user from a window's controls while a long job runs, and gives the
// focus back after it.
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace orb {

class ControlTree;

// The lock around a long job. The main window's: disables the window's interactive controls (menu
// labels, header fields, the count label, lists, text boxes, pictures, check boxes, command
// buttons and scroll bars) and keeps the jobs' stop controls Btn(49) and Command39 usable (the list
// tools' OP(3) pause and OP(4) stop are never taken). Another window's: disables the controls it
// is given, which the job reads or which would start it again. The destructor gives every control
// back the state it had, also when the job ends with an exception; a control that was disabled
// before stays disabled. A locked control that had the focus loses it for the job (rather than
// handing it down the focus chain, to a control that a key would then change) and gets it back
// after, when it is still shown and enabled, wherever the job left the focus meanwhile.
class WindowLock {
  public:
    explicit WindowLock(ControlTree& controls);
    explicit WindowLock(const std::vector<QWidget*>& controls);
    ~WindowLock();
    WindowLock(const WindowLock&) = delete;
    WindowLock& operator=(const WindowLock&) = delete;

  private:
    void lock(QWidget* window, const std::vector<QWidget*>& controls);

    std::vector<std::pair<QPointer<QWidget>, bool>> saved_;
    QPointer<QWidget> focus_;
};

} // namespace orb
