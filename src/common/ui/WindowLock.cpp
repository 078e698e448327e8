#include "common/ui/WindowLock.h"

#include "common/ui/ControlTree.h"

#include <QLabel>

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
    for (const QString& name : controls.controlNames()) {
        QWidget* widget = controls.control(name);
        if (widget && lockedByName(name)) {
            saved_.emplace_back(widget, widget->isEnabled());
            widget->setEnabled(false);
        }
    }
    if (QLabel* stop = controls.Btn(49)) {
        stop->setEnabled(true);
    }
    if (QWidget* stop = controls.control(QStringLiteral("Command39"))) {
        stop->setEnabled(true); // the map exports' Stop
    }
}

WindowLock::~WindowLock() {
    for (auto& [widget, enabled] : saved_) {
        if (widget) {
            widget->setEnabled(enabled);
        }
    }
}

} // namespace orb
