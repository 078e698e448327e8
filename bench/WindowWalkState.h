#pragma once
// What the window walk writes after each step: the visible state of every shown top-level window,
// one line per shown widget that has an object name, keyed by its path of object names
// ("Alternate/Frame1/List6"), in path order, then the window that is active and the widget that
// has the focus, and what the program's set-up gives every window (`setupState`). A line is
// "<key> <what it shows>"; the compare script reads the first word as the key. What differs
// between two runs for no reason is written the same way every time: the data folder and the
// program's own folders by a name ("<data>", "<bin>"), memory addresses as "<addr>".
#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <map>
#include <vector>

namespace orb::walk {

// Paths written as names, longest first so that a folder inside another is named by itself.
struct Normaliser {
    std::vector<std::pair<QString, QString>> names;

    void add(const QString& path, const QString& name) {
        if (path.isEmpty()) {
            return;
        }
        for (const QString& form : {path, QUrl::fromLocalFile(path).toString(),
                                    QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)}) {
            names.emplace_back(form, name);
        }
        std::stable_sort(names.begin(), names.end(),
                         [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    }

    QString operator()(QString text) const {
        for (const auto& [path, name] : names) {
            text.replace(path, name);
        }
        static const QRegularExpression address(QStringLiteral("0x[0-9a-fA-F]{6,}"));
        text.replace(address, QStringLiteral("<addr>"));
        return text;
    }
};

// A text on one line: line breaks and tabs written as \n and \t, and a long text cut, with the
// digest of the whole so that a change past the cut still shows.
inline QString oneLine(const QString& text, int keep = 600) {
    QString line = text;
    line.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    line.replace(QLatin1String("\r\n"), QStringLiteral("\\n"));
    line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    line.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    line.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    line.replace(QChar(0x2029), QStringLiteral("\\n"));
    if (line.size() > keep) {
        const QByteArray digest =
            QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().left(12);
        line = line.left(keep) +
               QStringLiteral("…[%1 chars, md5 %2]").arg(text.size()).arg(QString::fromLatin1(digest));
    }
    return QLatin1Char('"') + line + QLatin1Char('"');
}

// Widgets left out of the state with all they hold, by object name: what they show changes at a
// pace of its own. "WB" is the place of the embedded browser, shown once a page has loaded in the
// web engine's own processes.
inline bool unsteady(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->objectName() == QLatin1String("WB")) {
            return true;
        }
    }
    return false;
}

inline bool internalName(const QString& name) {
    return name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
           name.startsWith(QLatin1String("qtooltip"));
}

// The names from the top-level window down to `widget`, unnamed and Qt's own widgets left out; a
// space in a name is written "_" so that the path stays one word.
inline QString pathOf(const QWidget* widget) {
    QStringList names;
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!internalName(w->objectName())) {
            names.prepend(QString(w->objectName()).replace(QLatin1Char(' '), QLatin1Char('_')));
        } else if (w->isWindow()) {
            names.prepend(QLatin1Char('<') + QString::fromLatin1(w->metaObject()->className()) +
                          QLatin1Char('>'));
        }
    }
    return names.join(QLatin1Char('/'));
}

// The shown top-level windows, by object name then title (tooltips and Qt's pop-ups left out).
inline QList<QWidget*> shownWindows() {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup &&
            !w->objectName().startsWith(QLatin1String("qtooltip"))) {
            windows << w;
        }
    }
    std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(pathOf(a), a->windowTitle()) < std::pair(pathOf(b), b->windowTitle());
    });
    return windows;
}

inline QString pictureOf(const QLabel* label) {
    const QPixmap pixmap = label->pixmap();
    if (pixmap.isNull()) {
        return {};
    }
    const QImage image = pixmap.toImage();
    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                           static_cast<qsizetype>(image.sizeInBytes()));
    return QStringLiteral(" picture %1x%2 md5 %3")
        .arg(image.width())
        .arg(image.height())
        .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(12)));
}

// Texts are written as the normaliser writes them before they are cut, so that the digest of a long
// text holding a folder is the same on every run.
inline QString listState(const QListWidget* list, const Normaliser& normalise) {
    QString line = QStringLiteral(" rows %1 current %2").arg(list->count()).arg(list->currentRow());
    if (const QListWidgetItem* current = list->currentItem()) {
        line += QLatin1Char(' ') + oneLine(normalise(current->text()), 120);
    }
    QList<int> selected;
    for (const QListWidgetItem* item : list->selectedItems()) {
        selected << list->row(item);
    }
    std::sort(selected.begin(), selected.end());
    QStringList rows;
    for (int row : selected) {
        rows << QString::number(row);
    }
    line += QStringLiteral(" selected [%1]").arg(rows.join(QLatin1Char(',')));
    if (list->count() > 0 && list->isVisible()) {
        const QModelIndex first = list->indexAt(QPoint(1, 1));
        const QModelIndex last = list->indexAt(QPoint(1, list->viewport()->height() - 2));
        line += QStringLiteral(" view %1-%2")
                    .arg(first.row())
                    .arg(last.isValid() ? last.row() : list->count() - 1);
    }
    // The rows themselves, whole for a short list, by their digest for a long one.
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    const QString all = texts.join(QLatin1Char('|'));
    line += QStringLiteral(" items ") + oneLine(normalise(all), list->count() <= 60 ? 1200 : 0);
    return line;
}

// The line of one widget: its class, what it shows, and the flags that differ from a plain one.
inline QString widgetState(const QWidget* w, const Normaliser& normalise) {
    QString line = QString::fromLatin1(w->metaObject()->className());
    if (w->isWindow()) {
        line += QStringLiteral(" title ") + oneLine(normalise(w->windowTitle()));
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        line += QStringLiteral(" text ") + oneLine(normalise(label->text())) + pictureOf(label);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        line += QStringLiteral(" text ") +
                (edit->echoMode() == QLineEdit::Normal
                     ? oneLine(normalise(edit->text()))
                     : QStringLiteral("<%1 hidden chars>").arg(edit->text().size())) +
                QStringLiteral(" cursor %1").arg(edit->cursorPosition());
        if (edit->hasSelectedText()) {
            line += QStringLiteral(" selection %1+%2")
                        .arg(edit->selectionStart())
                        .arg(edit->selectedText().size());
        }
        if (edit->isReadOnly()) {
            line += QStringLiteral(" read-only");
        }
    } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) {
        line += QStringLiteral(" text ") + oneLine(normalise(text->toPlainText())) +
                QStringLiteral(" cursor %1").arg(text->textCursor().position());
        if (text->isReadOnly()) {
            line += QStringLiteral(" read-only");
        }
    } else if (const auto* rich = qobject_cast<const QTextEdit*>(w)) {
        line += QStringLiteral(" text ") + oneLine(normalise(rich->toPlainText()));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        line += QStringLiteral(" text ") + oneLine(normalise(button->text()));
        if (button->isCheckable()) {
            line += button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
        }
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        line += QStringLiteral(" title ") + oneLine(normalise(box->title()));
        if (box->isCheckable()) {
            line += box->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
        }
    } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        line += listState(list, normalise);
    } else if (const auto* bar = qobject_cast<const QScrollBar*>(w)) {
        line +=
            QStringLiteral(" value %1 of %2-%3").arg(bar->value()).arg(bar->minimum()).arg(bar->maximum());
    } else if (const auto* status = qobject_cast<const QStatusBar*>(w)) {
        line += QStringLiteral(" message ") + oneLine(normalise(status->currentMessage()));
    }
    if (!w->isEnabled()) {
        line += QStringLiteral(" disabled");
    }
    // Colours only where the program sets them: a palette of the widget's own, or a style sheet.
    if (w->testAttribute(Qt::WA_SetPalette)) {
        line += QStringLiteral(" colours %1/%2")
                    .arg(w->palette().color(w->backgroundRole()).name(),
                         w->palette().color(w->foregroundRole()).name());
    }
    if (!w->styleSheet().isEmpty()) {
        line += QStringLiteral(" style ") + oneLine(w->styleSheet(), 300);
    }
    return line;
}

// What the program's set-up gives every window, on one line: a number as the C library writes it
// (files and KML coordinates are written so: a full stop whatever the desktop's locale), the
// C library's numeric locale, Qt's standard buttons as a dialog captions them (Qt's French texts
// when installed), the name settings are kept under, and the locale Qt reads numbers by.
inline QString setupState() {
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", 1234.5);
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Ok |
                         QDialogButtonBox::Cancel | QDialogButtonBox::Open | QDialogButtonBox::Save |
                         QDialogButtonBox::Close);
    QStringList buttons;
    for (const QDialogButtonBox::StandardButton button :
         {QDialogButtonBox::Yes, QDialogButtonBox::No, QDialogButtonBox::Ok, QDialogButtonBox::Cancel,
          QDialogButtonBox::Open, QDialogButtonBox::Save, QDialogButtonBox::Close}) {
        buttons << box.button(button)->text();
    }
    return QStringLiteral("setup numbers %1 numeric-locale %2 buttons %3 settings %4 qt-locale %5")
        .arg(oneLine(QString::fromLatin1(number)), oneLine(QString::fromLatin1(numeric ? numeric : "-")),
             oneLine(buttons.join(QLatin1Char('|'))),
             oneLine(QCoreApplication::organizationName() + QLatin1Char('/') +
                     QCoreApplication::applicationName()),
             oneLine(QLocale().name() + QLatin1Char(' ') + QLocale().decimalPoint()));
}

// Every shown window, each shown named widget in it, then the active window and the focus.
inline QStringList visibleState(const Normaliser& normalise) {
    QStringList lines;
    for (QWidget* window : shownWindows()) {
        std::map<QString, QString> byPath;
        std::map<QString, int> seen;
        const auto add = [&](const QWidget* w) {
            QString path = pathOf(w);
            if (const int count = ++seen[path]; count > 1) {
                path += QStringLiteral("#%1").arg(count);
            }
            byPath[path] = widgetState(w, normalise);
        };
        add(window);
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            if (w->isVisible() && !internalName(w->objectName()) && !unsteady(w)) {
                add(w);
            }
        }
        if (auto* main = qobject_cast<QMainWindow*>(window); main && main->statusBar()->isVisible()) {
            byPath[pathOf(window) + QStringLiteral("/<status>")] = widgetState(main->statusBar(), normalise);
        }
        for (const auto& [path, state] : byPath) {
            lines << path + QLatin1Char(' ') + normalise(state);
        }
    }
    const QWidget* active = QApplication::activeWindow();
    lines << QStringLiteral("active ") + (active ? pathOf(active) : QStringLiteral("-"));
    const QWidget* focus = QApplication::focusWidget();
    lines << QStringLiteral("focus ") + (focus ? pathOf(focus) + QLatin1Char(' ') +
                                                     QString::fromLatin1(focus->metaObject()->className())
                                               : QStringLiteral("-"));
    return lines;
}

} // namespace orb::walk
