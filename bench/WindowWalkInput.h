#pragma once
// The window walk's hands: mouse clicks and keys given to the widgets as the window system gives
// them. The events are marked spontaneous (QTest's own header-only way, without linking QtTest),
// so that a press gives the focus by the widget's focus policy and a key goes through the
// application as a typed one does. Nothing here waits on a timer: `settle` runs what is due.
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

// A left click at `at` (widget coordinates): press and release.
inline void clickAt(QWidget* widget, QPoint at) {
    activate(widget);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        sendSpontaneous(widget, &event);
    }
}

inline void click(QWidget* widget) {
    clickAt(widget, widget->rect().center());
}

// A left click on row `row` of `list`, scrolled into view first.
inline void clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    if (!item) {
        return;
    }
    list->scrollToItem(item);
    clickAt(list->viewport(), list->visualItemRect(item).center());
}

// One key pressed and released where the focus is; false when no widget has it.
inline bool key(int code, const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        return false;
    }
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    sendSpontaneous(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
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
