#include "common/ui/WindowLock.h"

#include "common/ui/ControlTree.h"

#include <QLabel>

#include <algorithm>
#include <iterator>

namespace orb {
namespace {

// The controls the lock takes: by the name of their array or control.
bool lockedByName(const QString& name) {
    const QString base = name.section(QLatin1Char('('), 0, 0);
    return base == QLatin1String("Btn") || base == QLatin1String("T") || base == QLatin1String("Label1") ||
           base.startsWith(QLatin1String("List")) || base.startsWith(QLatin1String("Text")) ||
           base.startsWith(QLatin1String("Image")) || base.startsWith(QLatin1String("Check")) ||
           base.startsWith(QLatin1String("Command")) || base.startsWith(QLatin1String("HScroll"));
}

} // namespace

WindowLock::WindowLock(ControlTree& controls) {
    std::vector<QWidget*> locked;
    for (const QString& name : controls.controlNames()) {
        QWidget* widget = controls.control(name);
        if (widget && lockedByName(name)) {
            locked.push_back(widget);
        }
    }
    lock(controls.window(), locked);
    if (QLabel* stop = controls.Btn(49)) {
        stop->setEnabled(true);
    }
    if (QWidget* stop = controls.control(QStringLiteral("Command39"))) {
        stop->setEnabled(true); // the map exports' Stop
    }
}

WindowLock::WindowLock(const std::vector<QWidget*>& controls) {
    std::vector<QWidget*> locked;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(locked), [](QWidget* w) { return w; });
    if (!locked.empty()) {
        lock(locked.front()->window(), locked);
    }
}

void WindowLock::lock(QWidget* window, const std::vector<QWidget*>& locked) {
    // A control disabled with the focus hands it down the focus chain to the next control still
    // enabled at that moment, which depends on the order the controls are taken in: the focus is
    // set aside instead, and given back with the controls.
    QWidget* focus = window ? window->focusWidget() : nullptr;
    if (focus && std::any_of(locked.begin(), locked.end(),
                             [focus](const QWidget* w) { return w == focus || w->isAncestorOf(focus); })) {
        focus_ = focus;
        focus->clearFocus();
    }
    for (QWidget* widget : locked) {
        saved_.emplace_back(widget, widget->isEnabled());
        widget->setEnabled(false);
    }
}

WindowLock::~WindowLock() {
    for (auto& [widget, enabled] : saved_) {
        if (widget) {
            widget->setEnabled(enabled);
        }
    }
    if (focus_ && focus_->isVisible() && focus_->isEnabled()) {
        focus_->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace orb
