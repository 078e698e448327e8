#pragma once
// A row of a list box chosen as the user chooses it: a mouse click on the row (scrolled into view
// first), or keys pressed in the list.
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace orb::test {

// Brings the window of `widget` to the front as a click on it would, so that keys sent to
// QApplication::focusWidget() go where the user's keys would go.
inline void activate(QWidget* widget) {
    QWidget* window = widget->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        // Waited for as the application sees it: the offscreen platform activates a window
        // without saying it can.
        EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
            << window->objectName().toStdString() << " does not come to the front";
    }
}

// Clicks row `row` of `list`; the list must be shown.
inline void clickRow(QListWidget* list, int row) {
    ASSERT_NE(list, nullptr);
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr) << list->objectName().toStdString() << " has no row " << row;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Clicks the first row of `list` whose text is `text`.
inline void clickText(QListWidget* list, const QString& text) {
    ASSERT_NE(list, nullptr);
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << list->objectName().toStdString() << " lists no " << text.toStdString();
    clickRow(list, list->row(found.front()));
}

// Double-clicks row `row` of `list`.
inline void doubleClickRow(QListWidget* list, int row) {
    ASSERT_NE(list, nullptr);
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at); // the second press
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace orb::test
