#pragma once
// The entries of a list box as the user reads them, for comparing with expected texts.
#include <QListWidget>
#include <QStringList>

#include <string>
#include <vector>

namespace orb::test {

inline std::vector<std::string> listEntries(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; list && i < list->count(); ++i) {
        out.push_back(list->item(i)->text().toStdString());
    }
    return out;
}

inline QStringList listTexts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; list && i < list->count(); ++i) {
        out << list->item(i)->text();
    }
    return out;
}

} // namespace orb::test
