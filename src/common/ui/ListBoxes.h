#pragma once
// Filling a list box with entries the program has already put in order.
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

} // namespace orb
