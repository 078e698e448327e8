#pragma once
// The one way a label hears its user's clicks (a caption, a picture, a frame or a read-only field
// that acts when clicked), so that every such control of every window answers the same buttons:
// the left one acts, as on a button; the right and middle ones do nothing there.
#include <QPoint>

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

namespace orb {

// What becomes of the left button's event once the label's action has run: most labels keep it
// (neither the label nor the controls under it see it); a field that is a text box as well, or a
// label that a second feature also answers, passes it on.
enum class AfterClick { Kept, PassedOn };

struct LabelHandlers {
    // The left button goes down on the label.
    std::function<void()> press = {};
    // The same, told where in the label (its own pixels): a picture that acts by the place clicked.
    std::function<void(QPoint)> pressAt = {};
    // The left button comes up after its press on the label (a click, as most labels answer it).
    // A double click is a click and then a double click: its release runs this once, its second
    // press runs `doubleClick` (not `press`), and the release that ends it runs nothing.
    std::function<void()> release = {};
    // The second press of a double click of the left button.
    std::function<void()> doubleClick = {};
    // The right button goes down on the label itself (not on a control lying on it). Only for a
    // picture that gives the right button a meaning of its own (its copy to the clipboard), with
    // the reason written where it is set.
    std::function<void()> rightPress = {};
    AfterClick after = AfterClick::Kept;
};

// Connects `label` to its handlers until `context` (the object the handlers use) or the label goes.
// Only the left button runs them (and `rightPress`, the right one): any other button's press,
// release or double click goes on to the label as if nothing were connected, and so does every
// button while the label is disabled (a window lock), when nothing runs. A label may be connected
// more than once, by two features that answer it: the last connected hears first.
void connectLabelClicks(QWidget* label, QObject* context, LabelHandlers handlers);

// A control the forms name a label or a picture (Label…, Image…) that the window draws as a push
// button among its commands: `click` runs once for its click, by the mouse or the keys, only while
// it is enabled, and the button looks pressed as any button does; a double click is one click and
// then a double click, its second press and the release that ends it doing nothing (a push button
// would take them for a second click).
void connectLabelButton(QAbstractButton* button, QObject* context, std::function<void()> click);

// Whether `label` was connected with a handler of the left button (a press, a release or a double
// click), and with one of a double click: what the tests that click every label find them by.
bool answersLeftButton(const QWidget* label);
bool answersDoubleClick(const QWidget* label);

} // namespace orb
