#pragma once
// What the program shows, read from the windows in sight: one line per named control (its text,
// state, colour and picture; a list's rows and highlight), so that two moments can be compared.
#include "mainwindow/SampleMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStringList>

#include <string>

namespace orb::test {

inline QString pictureOf(const QLabel* label) {
    const QImage image = label->pixmap().toImage();
    return image.isNull()
               ? QString()
               : QString::number(qHashBits(image.constBits(), static_cast<std::size_t>(image.sizeInBytes())));
}

// What the program shows: one line per named control in sight. The programme window's running
// total of flights adds up every search made, by design.
inline QStringList shownControls(const SampleMainWindow& b) {
    QStringList lines;
    lines << QStringLiteral("status bar: ") + b.window->statusBar()->currentMessage();
    for (QWidget* w : QApplication::allWidgets()) {
        // A marker counts even on a map out of sight: it shows when the map does.
        const bool marker = w->objectName().startsWith(QLatin1String("Shape"));
        // A list's own scroll bars and viewport belong to its line.
        if (!(w->isVisible() || (marker && !w->isHidden())) || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        const QString name = w->window()->objectName() + QLatin1Char('/') + w->objectName();
        if (name == QLatin1String("Alternate/Label22")) {
            continue;
        }
        QString line = name + QStringLiteral(": ");
        if (w->isWindow()) {
            line += QStringLiteral("title ") + w->windowTitle();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            line += label->text() + QStringLiteral(" picture ") + pictureOf(label);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            line += edit->text();
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            line += text->toPlainText();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            line += button->text() + (button->isChecked() ? QStringLiteral(" checked") : QString());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            QStringList rows;
            for (int i = 0; i < list->count(); ++i) {
                rows << list->item(i)->text();
            }
            QStringList highlighted;
            for (const QListWidgetItem* item : list->selectedItems()) {
                highlighted << item->text();
            }
            line += QStringLiteral("current %1, highlighted [%2], rows [%3]")
                        .arg(list->currentRow())
                        .arg(highlighted.join(QLatin1Char('|')), rows.join(QLatin1Char('|')));
        }
        if (marker) { // where it stands
            line += QStringLiteral(" at %1,%2").arg(w->x()).arg(w->y());
        }
        // The colour of the text of a label without text or picture shows nowhere.
        const auto* label = qobject_cast<QLabel*>(w);
        const bool blank = label && label->text().isEmpty() && label->pixmap().isNull();
        line += QStringLiteral(" colour ") + w->palette().color(w->backgroundRole()).name() +
                (blank ? QString() : QLatin1Char('/') + w->palette().color(w->foregroundRole()).name()) +
                (w->isEnabled() ? QString() : QStringLiteral(" disabled"));
        lines << line;
    }
    lines.sort();
    return lines;
}

// The lines of `actual` and `expected` that differ, a few of each (a line twice in one and once in
// the other counts once).
inline std::string shownDifferences(const QStringList& actual, const QStringList& expected,
                                    const char* before = "before") {
    QMap<QString, int> count;
    for (const QString& line : actual) {
        ++count[line];
    }
    for (const QString& line : expected) {
        --count[line];
    }
    std::string out;
    int shows = 0, showed = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() > 0 && shows++ < 6) {
            out += "\n  shows     " + it.key().left(300).toStdString();
        } else if (it.value() < 0 && showed++ < 6) {
            out += "\n  " + std::string(before) + " showed " + it.key().left(300).toStdString();
        }
    }
    return out;
}

} // namespace orb::test
