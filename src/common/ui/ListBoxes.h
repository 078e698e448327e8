#pragma once
// Filling a list box with entries the program has already put in order, and highlighting the
// entry in use.
#include <QListWidget>
#include <QSignalBlocker>

#include <string>
#include <vector>

namespace orb {

// Replaces the entries of `list` without running its selection handlers; the list does not sort
// them (the program orders its lists itself).
inline void setListEntries(QListWidget* list, const std::vector<std::string>& entries) {
    if (!list) {
        return;
    }
    const QSignalBlocker block(list);
    list->setUpdatesEnabled(false);
    list->setSortingEnabled(false);
    list->clear();
    QStringList items;
    items.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& e : entries) {
        items << QString::fromStdString(e);
    }
    list->addItems(items);
    list->setUpdatesEnabled(true);
}

// Highlights the entry `text` of `list` as its current row, or no entry when the list lacks it (or
// `text` is empty), without running the list's handlers: a list shows the file or cycle in use
// after it is filled again, or after a choice its window refused.
inline void highlightEntry(QListWidget* list, const QString& text) {
    if (!list) {
        return;
    }
    const QSignalBlocker block(list);
    const auto found = text.isEmpty() ? QList<QListWidgetItem*>() : list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) {
        list->setCurrentRow(-1);
        list->clearSelection();
    } else {
        list->setCurrentItem(found.front());
    }
}

} // namespace orb
