#pragma once
// The window walk's hands: mouse clicks (of any button, with modifiers held) and keys given to the
// widgets as the window system gives them. The events are marked spontaneous (QTest's own
// header-only way, without linking QtTest), so that a press gives the focus by the widget's focus
// policy and a key goes through the application as a typed one does. A right click sends no
// context-menu event (no menu opens to wait for a choice). Nothing here waits on a timer: `settle`
// runs what is due.
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QtTest/qtestspontaneevent.h>

#include <chrono>
#include <thread>

namespace orb::walk {

// Runs what the events queued (zero timers, posted events, deferred deletions), a few rounds.
inline void settle() {
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Brings the window of `widget` to the front as a click on it does, waiting (up to 2 s) until the
// application sees it active, so that keys sent to QApplication::focusWidget() go there.
inline void activate(QWidget* widget) {
    QWidget* window = widget->window();
    if (QApplication::activeWindow() == window) {
        return;
    }
    window->raise();
    window->activateWindow();
    for (int wait = 0; wait < 2000 && QApplication::activeWindow() != window; ++wait) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

inline void sendSpontaneous(QWidget* receiver, QEvent* event) {
    QSpontaneKeyEvent::setSpontaneous(event);
    QApplication::instance()->notify(receiver, event);
}

// A click of `button` at `at` (widget coordinates), with `modifiers` held: press and release.
inline void clickAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    activate(widget);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, modifiers);
        sendSpontaneous(widget, &event);
    }
}

inline void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    clickAt(widget, widget->rect().center(), button);
}

// The second half of a left double click on `widget`, after a click there: the double-click press
// and its release, as the window system sends them.
inline void secondHalfOfADoubleClick(QWidget* widget) {
    const QPoint at = widget->rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        sendSpontaneous(widget, &event);
    }
}

// A left click on row `row` of `list`, scrolled into view first, with `modifiers` held.
inline void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QListWidgetItem* item = list->item(row);
    if (!item) {
        return;
    }
    list->scrollToItem(item);
    clickAt(list->viewport(), list->visualItemRect(item).center(), Qt::LeftButton, modifiers);
}

// A left click in the empty space under the last row of `list`, scrolled to its end first; false
// (and no click) when the rows fill the view to its bottom.
inline bool clickUnderLastRow(QListWidget* list) {
    if (list->count() == 0) {
        return false;
    }
    list->scrollToItem(list->item(list->count() - 1));
    const int below = list->visualItemRect(list->item(list->count() - 1)).bottom() + 1;
    const int height = list->viewport()->height();
    if (below >= height - 1) {
        return false;
    }
    clickAt(list->viewport(), QPoint(list->viewport()->width() / 2, (below + height) / 2));
    return true;
}

// One key pressed and released where the focus is, with `modifiers` held; false when no widget
// has the focus.
inline bool key(int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        return false;
    }
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    sendSpontaneous(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
    sendSpontaneous(target, &release);
    return true;
}

// `text` typed where the focus is, a key per character (letters, digits, space and a few signs).
inline bool type(const QString& text) {
    for (const QChar c : text) {
        int code = Qt::Key_unknown;
        if (c.isLetter() && c.unicode() < 128) {
            code = Qt::Key_A + (c.toUpper().unicode() - 'A');
        } else if (c.isDigit()) {
            code = Qt::Key_0 + (c.unicode() - '0');
        } else if (c == QLatin1Char(' ')) {
            code = Qt::Key_Space;
        } else if (c == QLatin1Char('-')) {
            code = Qt::Key_Minus;
        } else if (c == QLatin1Char('.')) {
            code = Qt::Key_Period;
        } else if (c == QLatin1Char('/')) {
            code = Qt::Key_Slash;
        }
        if (!key(code, QString(c))) {
            return false;
        }
    }
    return true;
}

} // namespace orb::walk
