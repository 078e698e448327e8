#pragma once
// A row of a list box chosen as the user chooses it: a mouse click on the row (scrolled into view
// first), or keys pressed in the list.
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace orb::test {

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
