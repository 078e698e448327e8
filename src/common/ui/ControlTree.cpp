/*
 * Gives a form's widgets their names, finds them again by name or by array index, and recolours
 * them. registerControl fills the two lookups that control, element and indexes read, so it has to
 * run before them. The colour setters and getters choose the palette role through the same
 * backRole and foreRole, so a getter reads the role its setter wrote.
 */
#include "common/ui/ControlTree.h"

#include "platform/Colors.h"

#include <QAbstractScrollArea>

namespace orb {
namespace {

// The palette roles a widget paints its background and its text with.
QPalette::ColorRole backRole(const QWidget* widget) {
    if (qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget)) {
        return QPalette::Base;
    }
    if (qobject_cast<const QPushButton*>(widget)) {
        return QPalette::Button;
    }
    return QPalette::Window;
}

QPalette::ColorRole foreRole(const QWidget* widget) {
    switch (backRole(widget)) {
    case QPalette::Base:
        return QPalette::Text;
    case QPalette::Button:
        return QPalette::ButtonText;
    default:
        return QPalette::WindowText;
    }
}

QTimer* animationTimer(QObject* parent, const char* name, int intervalMs) {
    // The parent owns the timer; only its name and interval are set, it does not start here.
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

ControlTree::ControlTree(QWidget* parent)
    : QWidget(parent), timer1_(animationTimer(this, "Timer1", 200)), timer2_(animationTimer(this, "Timer2", 500)),
      timer4_(animationTimer(this, "Timer4", 50)) {}

void ControlTree::showWithItsPanel(QWidget* control, QWidget* reading) {
    if (!control || !isAncestorOf(control)) {
        return;
    }
    // The nearest panels first: a tool panel opening brings the band that docks it.
    for (QWidget* w = control; w && w != this; w = w->parentWidget()) {
        // isHidden tests the widget's own state; isVisible would also be false for a shown widget
        // inside a hidden panel.
        if (w->isHidden()) {
            w->show();
        }
    }
    control->raise();
    if (reading && isAncestorOf(reading)) {
        showTogether(control, reading);
    }
}

void ControlTree::registerControl(QWidget* widget, const QString& name, int index) {
    // Index 3 of "Label" is named "Label(3)"; a negative index means a control outside any array,
    // which keeps its plain name.
    const QString objectName = index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
    // Names must be unique, since control() finds one widget for each.
    Q_ASSERT_X(!byName_.contains(objectName), "ControlTree", qPrintable(objectName));
    widget->setObjectName(objectName);
    byName_.insert(objectName, widget);
    if (index >= 0) {
        arrays_[name].insert(index, widget);
        widget->setProperty("index", index);
    }
}

QWidget* ControlTree::control(const QString& objectName) const { return byName_.value(objectName); }

QWidget* ControlTree::element(const QString& arrayName, int index) const {
    const auto array = arrays_.constFind(arrayName);
    // An unknown index in a known array gives null too, from value().
    return array == arrays_.constEnd() ? nullptr : array->value(index);
}

QList<int> ControlTree::indexes(const QString& arrayName) const {
    return arrays_.value(arrayName).keys();
}

QStringList ControlTree::controlNames() const { return byName_.keys(); }

void ControlTree::setBackColor(QWidget* widget, int bgr) {
    QPalette palette = widget->palette();
    palette.setColor(backRole(widget), fromWindowsColor(bgr));
    widget->setPalette(palette);
    // A plain widget does not paint its Window colour unless told to fill its background; the
    // kinds that use Base or Button paint theirs themselves.
    if (backRole(widget) == QPalette::Window) {
        widget->setAutoFillBackground(true);
    }
}

void ControlTree::setForeColor(QWidget* widget, int bgr) {
    QPalette palette = widget->palette();
    palette.setColor(foreRole(widget), fromWindowsColor(bgr));
    widget->setPalette(palette);
}

QColor ControlTree::backColor(const QWidget* widget) { return widget->palette().color(backRole(widget)); }

QColor ControlTree::foreColor(const QWidget* widget) { return widget->palette().color(foreRole(widget)); }

} // namespace orb
