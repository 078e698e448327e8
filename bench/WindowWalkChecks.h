#pragma once
// What must hold at every step of the window walk, on one build alone, whatever the data: each
// check reads the windows as a user sees them and names, per control, what breaks.
//  - every window and message box fits the 1600 x 1000 screen, its buttons inside (a box is
//    measured as the program would show it, before the walk answers it: `boxAsShown`);
//  - the status bar's message is visible (not under a permanent widget, not cut), and no message
//    is replaced by another within the step that set it;
//  - no control shows a NUL, a UTF-16 or UTF-8 mark, or UTF-8 text read as Windows-1252 ("Ã©",
//    "â€™": `misreadText`);
//  - nothing is shown at a place for the aerodrome on display when its position does not read:
//    no sun times, no sun icon, no marker on either world map, no yearly sun table opened;
//  - the program ends when told to (the exit's round asks `stillShownAfterTheExit`);
//  - a file of the data that holds nothing, or that the program named unreadable, keeps its bytes
//    (`UnreadFiles`);
//  - a box's visible text holds its head and its last line, the question (`headAndQuestionShown`);
//  - a box of the main window's own that names a file is not shown again for the same version of
//    the file by another command (`RepeatedBoxes`; a box another window says, or one said as a
//    window opens, answers that window's command);
//  - the second half of a double click on a label or an image changes nothing (`actedOnce`).
// `WalkChecks` runs them after each step and keeps what broke, printing a breach where it starts
// and, at the end, each with the last step it lasted to.
#include "WindowWalkState.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace orb::walk {

// The screen the windows are laid out for.
inline const QRect kScreenRect(0, 0, 1600, 1000);

// One thing a step breaks: the control (a path of object names) and what is wrong with it.
struct Breach {
    QString control;
    QString what;
    bool operator==(const Breach&) const = default;
};

using Breaches = std::vector<Breach>;

inline QString rectText(const QRect& r) {
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The controls a user presses: buttons, and labels that show the hand (the menu entries).
inline bool pressable(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) ||
           (qobject_cast<const QLabel*>(w) && w->testAttribute(Qt::WA_SetCursor) &&
            w->cursor().shape() == Qt::PointingHandCursor);
}

// Whether `w` lies in the scrolled content of a scroll area of `window` (out of view is not cut).
inline bool scrolledContent(const QWidget* w, const QWidget* window) {
    for (const QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
            area && area->viewport() == up) {
            return true;
        }
    }
    return false;
}

// A window (`placed` false: its size only, the walk places windows as it likes) or a box as the
// program shows it (`placed` true: where Qt put it on the screen) fits the screen, and each of its
// shown buttons lies inside it.
inline Breaches fitsTheScreen(const QWidget* window, bool placed, const QRect& screen = kScreenRect) {
    Breaches out;
    const QString name = pathOf(window);
    const QRect frame = window->geometry();
    if (frame.width() > screen.width() || frame.height() > screen.height()) {
        out.push_back({name, QStringLiteral("%1 is larger than the %2x%3 screen")
                                 .arg(rectText(frame))
                                 .arg(screen.width())
                                 .arg(screen.height())});
    } else if (placed && !screen.contains(frame)) {
        out.push_back({name, QStringLiteral("%1 runs past the %2x%3 screen")
                                 .arg(rectText(frame))
                                 .arg(screen.width())
                                 .arg(screen.height())});
    }
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !pressable(w) || scrolledContent(w, window)) {
            continue;
        }
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        const QRect onScreen = inWindow.translated(frame.topLeft());
        const QString caption = qobject_cast<const QAbstractButton*>(w)
                                    ? static_cast<const QAbstractButton*>(w)->text()
                                    : static_cast<const QLabel*>(w)->text();
        const QString button = internalName(w->objectName())
                                   ? name + QStringLiteral("/<button ") + oneLine(caption, 40) + QLatin1Char('>')
                                   : pathOf(w);
        if (!window->rect().contains(inWindow)) {
            out.push_back({button, QStringLiteral("the button (%1 in its window) lies outside its %2x%3 window")
                                       .arg(rectText(inWindow))
                                       .arg(frame.width())
                                       .arg(frame.height())});
        } else if (placed && !screen.contains(onScreen)) {
            out.push_back({button, QStringLiteral("the button (%1 on the screen) is out of reach, past the screen")
                                       .arg(rectText(onScreen))});
        }
    }
    return out;
}

// The characters bytes 80 to BF stand for in Windows-1252 (the undefined five as C1 controls):
// what follows the lead of a UTF-8 sequence read as Windows-1252.
inline bool windows1252Continuation(QChar c) {
    static const QString kChars = [] {
        static const char16_t kHigh[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                           0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                           0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
        QString chars = QString::fromUtf16(kHigh, 32);
        for (char16_t c = 0xA0; c <= 0xBF; ++c) {
            chars += QChar(c);
        }
        return chars;
    }();
    return kChars.contains(c);
}

// What is wrong with a text a control shows, or an empty text: a NUL, a replacement character, a
// UTF-16 or UTF-8 mark read as Windows-1252 ("ÿþ", "ï»¿"), or UTF-8 read as Windows-1252: a
// lead Â, Ã, Ä or Å (C2 to C5, the accented letters of French and their neighbours) or "â€",
// "â‚" (E2 80, E2 82: ’ “ ” … – — €) before a character of bytes 80 to BF.
inline QString misreadText(const QString& text) {
    if (text.contains(QChar(0))) {
        return QStringLiteral("a NUL character");
    }
    if (text.contains(QChar(0xFFFD))) {
        return QStringLiteral("a replacement character (U+FFFD)");
    }
    for (const QString& mark : {QStringLiteral("ÿþ"), QStringLiteral("þÿ"), QStringLiteral("ï»¿")}) {
        if (text.contains(mark)) {
            return QStringLiteral("a byte-order mark read as Windows-1252 \"%1\"").arg(mark);
        }
    }
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0xC2 && c <= 0xC5 && windows1252Continuation(text[i + 1])) {
            return QStringLiteral("UTF-8 read as Windows-1252 \"%1\"").arg(text.mid(i, 2));
        }
        if (c == 0xE2 && i + 2 < text.size() && (text[i + 1] == QChar(0x20AC) || text[i + 1] == QChar(0x201A)) &&
            windows1252Continuation(text[i + 2])) {
            return QStringLiteral("UTF-8 read as Windows-1252 \"%1\"").arg(text.mid(i, 3));
        }
    }
    return {};
}

// A text held to misreadText, quoted on one line (a NUL written \0): the breach of `control`
// where it shows, if any.
inline void checkText(Breaches& out, const QString& control, const QString& where, const QString& text) {
    if (const QString wrong = misreadText(text); !wrong.isEmpty()) {
        out.push_back({control, where + QStringLiteral(" shows ") + wrong + QStringLiteral(": ") +
                                    oneLine(text, 120).replace(QChar(0), QStringLiteral("\\0"))});
    }
}

// A box shown where Qt puts it, but not on the screen, without blocking the other windows or
// taking the focus, measured, then hidden; its breaches named after `what` it is.
inline Breaches measuredBox(QDialog& box, const QString& what) {
    box.setObjectName(QStringLiteral("Box"));
    // Not modal: a modal box blocks the other windows, which then hear the pointer leave them.
    box.setWindowModality(Qt::NonModal);
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.setAttribute(Qt::WA_ShowWithoutActivating);
    box.show();
    Breaches out = fitsTheScreen(&box, true);
    box.hide();
    for (Breach& breach : out) {
        breach.control = what + breach.control.mid(3);
    }
    return out;
}

// The message box the program shows for `text`, as its message dialog builds it (icon, title,
// text, buttons). The walk answers its boxes itself; this is what the user would have had.
inline Breaches boxAsShown(QMessageBox::Icon icon, const QString& title, const QString& text,
                           QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, QApplication::activeWindow());
    const QString what = QStringLiteral("message box %1 (%2 lines of text)")
                             .arg(oneLine(title, 80))
                             .arg(text.count(QLatin1Char('\n')) + 1);
    Breaches out = measuredBox(box, what);
    checkText(out, what, QStringLiteral("the title"), title);
    checkText(out, what, QStringLiteral("the text"), text);
    return out;
}

// The input box the program shows to ask for a text.
inline Breaches inputBoxAsShown(const QString& title, const QString& prompt, const QString& defaultText) {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    const QString what = QStringLiteral("input box %1").arg(oneLine(title, 80));
    Breaches out = measuredBox(box, what);
    checkText(out, what, QStringLiteral("the prompt"), prompt);
    checkText(out, what, QStringLiteral("the text"), defaultText);
    return out;
}

// What a status bar leaves its message: from the left margin to the first permanent widget shown
// (the others are hidden while a message shows), as QStatusBar paints it.
inline int messageRoom(const QStatusBar* bar) {
    int right = bar->width() - 12;
    for (const QWidget* w : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible()) {
            right = std::min(right, w->x() - 2);
        }
    }
    return right - 6;
}

// The status bar's message is seen whole.
inline Breaches statusMessageSeen(const QStatusBar* bar) {
    const QString message = bar->currentMessage();
    if (message.isEmpty()) {
        return {};
    }
    const QString name = pathOf(bar->window()) + QStringLiteral("/<status>");
    if (!bar->isVisible()) {
        return {{name, QStringLiteral("the message %1 is set on a status bar not shown").arg(oneLine(message, 160))}};
    }
    const int needed = bar->fontMetrics().horizontalAdvance(message);
    const int room = messageRoom(bar);
    if (needed <= room) {
        return {};
    }
    QString beside;
    for (const QWidget* w : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible() && !internalName(w->objectName())) {
            beside += QLatin1Char(' ') + pathOf(w);
        }
    }
    return {{name, QStringLiteral("the message %1 needs %2 px, %3 are left beside%4")
                       .arg(oneLine(message, 160))
                       .arg(needed)
                       .arg(std::max(room, 0))
                       .arg(beside.isEmpty() ? QStringLiteral(" the bar's end") : beside)}};
}

// Every text a shown control of `window` shows (captions, boxes, titles, list rows, tooltips),
// each held to misreadText; the status bar's message with them.
inline Breaches textsReadRight(const QWidget* window) {
    Breaches out;
    const auto check = [&out](const QString& control, const QString& where, const QString& text) {
        checkText(out, control, where, text);
    };
    QList<const QWidget*> widgets{window};
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisible() && !unsteady(w)) {
            widgets << w;
        }
    }
    for (const QWidget* w : widgets) {
        const QString name = pathOf(w);
        if (w->isWindow()) {
            check(name, QStringLiteral("the title"), w->windowTitle());
        }
        check(name, QStringLiteral("the tooltip"), w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            check(name, QStringLiteral("the text"), label->text());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            check(name, QStringLiteral("the text"), edit->text());
        } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
            check(name, QStringLiteral("the text"), plain->toPlainText());
        } else if (const auto* rich = qobject_cast<const QTextEdit*>(w)) {
            check(name, QStringLiteral("the text"), rich->toPlainText());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            check(name, QStringLiteral("the caption"), button->text());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            check(name, QStringLiteral("the title"), box->title());
        } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            for (int row = 0; row < list->count(); ++row) {
                check(name, QStringLiteral("row %1").arg(row), list->item(row)->text());
            }
        } else if (const auto* bar = qobject_cast<const QStatusBar*>(w)) {
            check(pathOf(window) + QStringLiteral("/<status>"), QStringLiteral("the message"), bar->currentMessage());
        }
    }
    return out;
}

// The named control of `window` (an object name such as "RES(0)"), or null.
inline QWidget* named(const QWidget* window, const char* name) {
    return window->findChild<QWidget*>(QString::fromLatin1(name));
}

// The aerodrome marker of the small world map: pixels of its pure yellow (&H00FFFF), which no
// map, shading or sun picture holds.
inline int smallMapMarkerPixels(const QLabel* map) {
    const QImage image = map->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            count += (line[x] & 0xFFFFFF) == 0xFFFF00;
        }
    }
    return count;
}

// Nothing shown at a place for the aerodrome `code` on display in `main`, whose position does not
// read: the sun times (RES), the sun's place in the tooltip of the sun or moon icon (Image8(0),
// Image8(1); the icon itself follows the local hour, which the time zone gives), the small world map's
// marker (ImMonde), the enlarged map's marker (Shape1, blinking by Timer2 while Fraregrou(6)
// shows), the yearly sun table among the files the step `opened`.
inline Breaches nothingAtARefusedPlace(const QWidget* main, const QString& code, const QStringList& opened) {
    Breaches out;
    const QString refused = QStringLiteral(" for %1, whose position does not read").arg(code);
    for (const char* name : {"RES(0)", "RES(1)"}) {
        const auto* text = qobject_cast<const QPlainTextEdit*>(named(main, name));
        if (text && text->isVisible() && text->toPlainText().contains(QLatin1String("soleil"), Qt::CaseInsensitive) &&
            text->toPlainText().contains(code)) {
            out.push_back({pathOf(text), QStringLiteral("shows sun times") + refused + QStringLiteral(": ") +
                                             oneLine(text->toPlainText(), 120)});
        }
    }
    for (const char* name : {"Image8(0)", "Image8(1)"}) {
        const QWidget* icon = named(main, name);
        if (icon && icon->isVisible() && icon->toolTip().startsWith(QStringLiteral("Soleil à"))) {
            out.push_back({pathOf(icon), QStringLiteral("shows the sun's place") + refused +
                                             QStringLiteral(", tooltip ") + oneLine(icon->toolTip(), 80)});
        }
    }
    if (const auto* map = qobject_cast<const QLabel*>(named(main, "ImMonde")); map && map->isVisible()) {
        if (const int pixels = smallMapMarkerPixels(map); pixels > 0) {
            out.push_back({pathOf(map), QStringLiteral("marks a place") + refused +
                                            QStringLiteral(" (%1 pixels of the aerodrome marker)").arg(pixels)});
        }
    }
    const QWidget* enlarged = named(main, "Fraregrou(6)");
    const QWidget* marker = named(main, "Shape1");
    const auto* blink = main->findChild<QTimer*>(QStringLiteral("Timer2"));
    if (enlarged && enlarged->isVisible() && marker && (marker->isVisible() || (blink && blink->isActive()))) {
        out.push_back({pathOf(marker), QStringLiteral("marks a place on the enlarged map") + refused +
                                           QStringLiteral(" (at %1,%2%3)")
                                               .arg(marker->x())
                                               .arg(marker->y())
                                               .arg(blink && blink->isActive() ? QStringLiteral(", blinking")
                                                                               : QString())});
    }
    for (const QString& file : opened) {
        if (file.contains(QLatin1String("HorairesSoleil"), Qt::CaseInsensitive)) {
            out.push_back({QStringLiteral("HorairesSoleil.html"),
                           QStringLiteral("the yearly sun table was written and opened") + refused});
        }
    }
    return out;
}

// Each shown window of the program still shown after "Quitter": the program did not end.
inline Breaches stillShownAfterTheExit(const QList<QWidget*>& shown) {
    Breaches out;
    for (const QWidget* window : shown) {
        out.push_back({pathOf(window), QStringLiteral("still shown after \"Quitter\": the program did not end")});
    }
    return out;
}

// Whether `text` names the file `name` (case aside, not as a part of a longer name) on a line that
// calls it unreadable ("illisible").
inline bool namesUnreadable(const QString& text, const QString& name) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1String("illisible"), Qt::CaseInsensitive)) {
            continue;
        }
        for (qsizetype at = line.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
             at = line.indexOf(name, at + 1, Qt::CaseInsensitive)) {
            const qsizetype end = at + name.size();
            const bool startsAWord =
                at == 0 || !(line[at - 1].isLetterOrNumber() || line[at - 1] == QLatin1Char('.'));
            const bool endsAWord =
                end == line.size() || !(line[end].isLetterOrNumber() || line[end] == QLatin1Char('.'));
            if (startsAWord && endsAWord) {
                return true;
            }
        }
    }
    return false;
}

// Whether `bytes` hold nothing but NUL bytes, blanks and line ends (after a UTF-8 mark).
inline bool holdsNothing(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    for (const char c : bytes) {
        if (c != '\0' && c != '\r' && c != '\n' && c != ' ' && c != '\t') {
            return false;
        }
    }
    return true;
}

// The files of a walk's data that must keep their bytes: those its BrokenFacts<cycle>.txt
// ("kind|file|detail" a line, tools/sample_broken.py) says hold nothing (NUL bytes, empty, a header
// alone) from the start, and those it says only a refused line of the update site's list would
// bring ("never downloaded", by their path from the data folder: absent, and to stay so); the
// other files it lists from the step a text the program shows or says names them unreadable. A
// data folder without that file watches none of these. And whatever the
// data, a file of the data folder that held something at the start is never left holding nothing
// (a file written from a read that gave nothing).
class UnreadFiles {
  public:
    // Reads the facts of `data` and the bytes of every file they list, as the walk starts on it.
    void start(const std::filesystem::path& data) {
        data_ = data;
        files_.clear();
        held_.clear();
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(data, ignored)) {
            const QString name = QString::fromStdString(entry.path().filename().string());
            if (entry.is_regular_file(ignored)) {
                if (const std::optional<QByteArray> bytes = bytesOf(name); bytes && !holdsNothing(*bytes)) {
                    held_.emplace(name, bytes->size());
                }
            }
            static const QRegularExpression facts(QStringLiteral("^BrokenFacts\\d{4}\\.txt$"));
            if (!facts.match(QString::fromStdString(entry.path().filename().string())).hasMatch()) {
                continue;
            }
            QFile file(QString::fromStdString(entry.path().string()));
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            for (const QString& line : QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"))) {
                const QStringList fields = line.split(QLatin1Char('|'));
                if (fields.size() < 2) {
                    continue;
                }
                const bool nothing = fields[0] == QLatin1String("nul bytes") ||
                                     fields[0] == QLatin1String("empty") ||
                                     fields[0] == QLatin1String("header alone");
                const bool neverDownloaded = fields[0] == QLatin1String("never downloaded");
                files_.push_back({fields[1], bytesOf(fields[1]), nothing || neverDownloaded,
                                  nothing ? QStringLiteral("holds nothing (%1)").arg(fields[0])
                                  : neverDownloaded
                                      ? QStringLiteral("is never downloaded (%1)").arg(fields.value(2))
                                      : QString()});
            }
        }
    }

    // A text the program showed or said: the listed files it names unreadable are watched from now.
    void heard(const QString& text) {
        for (File& file : files_) {
            if (!file.watched && namesUnreadable(text, file.name)) {
                file.watched = true;
                file.why = QStringLiteral("named unreadable: ") + oneLine(text, 160);
            }
        }
    }

    // Each watched file whose bytes are no longer those of the start (or that is gone), and each
    // file that held something at the start and now holds nothing.
    Breaches changed() const {
        Breaches out;
        for (const auto& [name, size] : held_) {
            std::error_code ignored;
            const auto now = std::filesystem::file_size(data_ / name.toStdString(), ignored);
            // Only a small file can be one that holds nothing (a lost file of NUL bytes aside).
            if (ignored || now > 64) {
                continue;
            }
            if (const std::optional<QByteArray> bytes = bytesOf(name); bytes && holdsNothing(*bytes)) {
                out.push_back(
                    {name, QStringLiteral("written holding nothing: %1 bytes at the start, %2 now (%3)")
                               .arg(size)
                               .arg(bytes->size())
                               .arg(oneLine(QString::fromLatin1(*bytes), 40))});
            }
        }
        for (const File& file : files_) {
            if (!file.watched) {
                continue;
            }
            const std::optional<QByteArray> now = bytesOf(file.name);
            if (now == file.start) {
                continue;
            }
            const QString was =
                file.start ? QStringLiteral("%1 bytes").arg(file.start->size()) : QStringLiteral("absent");
            const QString is = now ? QStringLiteral("%1 bytes").arg(now->size()) : QStringLiteral("gone");
            out.push_back(
                {file.name,
                 QStringLiteral("written though it %1: %2 at the start, %3 now").arg(file.why, was, is)});
        }
        return out;
    }

  private:
    struct File {
        QString name;
        std::optional<QByteArray> start;
        bool watched = false;
        QString why;
    };
    std::optional<QByteArray> bytesOf(const QString& name) const {
        QFile file(QString::fromStdString((data_ / name.toStdString()).string()));
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        return file.readAll();
    }
    std::filesystem::path data_;
    std::vector<File> files_;
    std::map<QString, qsizetype> held_;
};

// The lines of the text of `label` (its lines as written, each wrapped as the label wraps it) that
// stand whole inside `view`, a rectangle in the label's coordinates.
inline QStringList labelLinesIn(const QLabel* label, const QRect& view) {
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    QStringList seen;
    int top = room.top() + label->margin();
    for (const QString& line : label->text().split(QLatin1Char('\n'))) {
        const int height = line.isEmpty()
                               ? metrics.lineSpacing()
                               : metrics
                                     .boundingRect(QRect(0, 0, room.width() - 2 * label->margin(), 1 << 20),
                                                   label->wordWrap() ? Qt::TextWordWrap : 0, line)
                                     .height();
        if (top >= view.top() && top + height - 1 <= view.bottom()) {
            seen << line;
        }
        top += height;
    }
    return seen;
}

// The text of `box` a user sees without scrolling or opening its details: its shown labels, and
// each shown text field whose text fits it; of the texts inside a scroll area that must scroll,
// the lines of a label that stand in the area's view as it is (a text shown from its first line
// shows its head), nothing of a text field.
inline QString visibleBoxText(const QWidget* box) {
    QStringList seen;
    for (const QWidget* w : box->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(box)) {
            continue;
        }
        const QAbstractScrollArea* scrolled = nullptr;
        for (const QWidget* up = w->parentWidget(); up && up != box; up = up->parentWidget()) {
            if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up);
                area && area->verticalScrollBar()->maximum() > 0) {
                scrolled = area;
            }
        }
        if (scrolled) {
            if (const auto* label = qobject_cast<const QLabel*>(w)) {
                const QWidget* view = scrolled->viewport();
                seen << labelLinesIn(label, QRect(label->mapFrom(view, QPoint(0, 0)), view->size()));
            }
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            seen << label->text();
        } else if (const auto* field = qobject_cast<const QAbstractScrollArea*>(w);
                   field && field->verticalScrollBar()->maximum() == 0) {
            if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
                seen << plain->toPlainText();
            } else if (const auto* rich = qobject_cast<const QTextEdit*>(w)) {
                seen << rich->toPlainText();
            }
        }
    }
    return seen.join(QLatin1Char('\n'));
}

// A box showing `asked` (the text the program gave it) shows its first line, the head, the first
// line of each later paragraph (after a blank line: the head of each section of a list), and its
// last line, the question, in its visible text (visibleBoxText), the words of each apart from how
// they wrap. A list told without a question (`asks` false: a message listing things, built as a
// list, its items reachable by scrolling) is held to its heads alone: its last line is an item.
inline Breaches headAndQuestionShown(const QWidget* box, const QString& what, const QString& asked,
                                     bool asks = true) {
    const auto words = [](const QString& text) { return text.simplified(); };
    QStringList lines;
    QList<qsizetype> heads; // the paragraphs' first lines after the first, by their place in `lines`
    bool blankBefore = false;
    for (const QString& line : asked.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) {
            blankBefore = true;
            continue;
        }
        if (blankBefore && !lines.isEmpty()) {
            heads << lines.size();
        }
        blankBefore = false;
        lines << line;
    }
    if (lines.isEmpty()) {
        return {};
    }
    const QString visible = words(visibleBoxText(box));
    Breaches out;
    const auto check = [&](const QString& line, const char* part) {
        if (!visible.contains(words(line))) {
            out.push_back(
                {what, QStringLiteral("its %1 %2 is not in its visible text (%3)")
                           .arg(QString::fromLatin1(part), oneLine(line, 120), oneLine(visible, 160))});
        }
    };
    check(lines.front(), "first line");
    for (const qsizetype head : heads) {
        if (head + 1 < lines.size()) {
            check(lines[head], "paragraph's first line");
        }
    }
    if (asks && lines.size() > 1) {
        check(lines.back(), "last line");
    }
    return out;
}

// The notices and refusals a walk's boxes said that name a file of its data, each with the
// version of the file (its size and bytes) and the command that brought it: the same box for the
// same version of its file brought again by another command breaks the rule that a file's notice
// is said once per version (a command pressed again may say it again: it answers that command).
class RepeatedBoxes {
  public:
    // A new run of the program on `data`: nothing said yet.
    void start(const std::filesystem::path& data) {
        data_ = data;
        said_.clear();
    }

    // The box `text` said at step `step` by the command `command`.
    Breaches said(const QString& text, const QString& command, int step) {
        QStringList versions;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(data_, ignored)) {
            if (!entry.is_regular_file(ignored)) {
                continue;
            }
            const QString name = QString::fromStdString(entry.path().filename().string());
            if (!namesFile(text, name)) {
                continue;
            }
            QFile file(QString::fromStdString(entry.path().string()));
            if (file.open(QIODevice::ReadOnly)) {
                versions
                    << name + QLatin1Char(' ') +
                           QString::fromLatin1(
                               QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
            }
        }
        if (versions.isEmpty()) {
            return {};
        }
        const QString key = text + QLatin1Char('\x1f') + versions.join(QLatin1Char('|'));
        const auto [first, fresh] = said_.try_emplace(key, std::pair(command, step));
        if (fresh || first->second.first == command) {
            return {};
        }
        QStringList names;
        for (const QString& version : versions) {
            names << version.section(QLatin1Char(' '), 0, 0);
        }
        return {{QStringLiteral("box %1").arg(oneLine(text, 120)),
                 QStringLiteral("said again for %1 unchanged, by %2 (first at step %3, by %4)")
                     .arg(names.join(QStringLiteral(", ")), command)
                     .arg(first->second.second)
                     .arg(first->second.first)}};
    }

  private:
    static bool namesFile(const QString& text, const QString& name) {
        for (qsizetype at = text.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(name, at + 1, Qt::CaseInsensitive)) {
            const qsizetype end = at + name.size();
            if ((at == 0 || !text[at - 1].isLetterOrNumber()) &&
                (end == text.size() || !(text[end].isLetterOrNumber() || text[end] == QLatin1Char('.')))) {
                return true;
            }
        }
        return false;
    }
    std::filesystem::path data_;
    std::map<QString, std::pair<QString, int>> said_;
};

// The second half of a double click on the control `control` (after its first click gave the
// state `afterClick`) left the state `afterDoubleClick`: it must be the same, the control acting
// once. The first line that differs is named.
inline Breaches actedOnce(const QString& control, const QStringList& afterClick,
                          const QStringList& afterDoubleClick) {
    if (afterClick == afterDoubleClick) {
        return {};
    }
    qsizetype at = 0;
    while (at < afterClick.size() && at < afterDoubleClick.size() && afterClick[at] == afterDoubleClick[at]) {
        ++at;
    }
    const QString one = at < afterClick.size() ? oneLine(afterClick[at], 160) : QStringLiteral("(nothing)");
    const QString two =
        at < afterDoubleClick.size() ? oneLine(afterDoubleClick[at], 160) : QStringLiteral("(nothing)");
    return {
        {control, QStringLiteral("a double click acts twice: after one click %1, after the double click %2")
                      .arg(one, two)}};
}

// Catches the next dialog shown while it lives: shows it off the screen, without blocking
// other windows (which would hear the pointer leave them) nor taking the focus, reads it once
// it has laid itself out, then presses its button `answer`.
class BoxCatcher : public QObject {
  public:
    BoxCatcher(QMessageBox::StandardButton answer, std::function<void(QDialog&)> read)
        : answer_(answer), read_(std::move(read)) {
        qApp->installEventFilter(this);
    }
    ~BoxCatcher() override { qApp->removeEventFilter(this); }
    bool caught = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QDialog*>(watched);
        if (caught || event->type() != QEvent::Show || !box || !box->isWindow()) {
            return false;
        }
        caught = true;
        box->setWindowModality(Qt::NonModal);
        box->setAttribute(Qt::WA_DontShowOnScreen);
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        QPointer<QDialog> shown(box);
        QTimer::singleShot(0, box, [this, shown] {
            if (!shown) {
                return;
            }
            read_(*shown);
            auto* message = qobject_cast<QMessageBox*>(shown.data());
            if (QAbstractButton* button = message ? message->button(answer_) : nullptr) {
                button->click();
            } else {
                shown->done(answer_);
            }
        });
        return false;
    }

  private:
    QMessageBox::StandardButton answer_;
    std::function<void(QDialog&)> read_;
};

// The checks of one walk: what broke at each step, printed where a breach starts (`log`), with
// the steps it lasted to in the summary.
class WalkChecks {
  public:
    explicit WalkChecks(std::ostream& log) : log_(log) {}

    // The status bar whose messages are watched (set within a step, replaced within it).
    void watch(QStatusBar* bar) {
        bar_ = bar;
        messagesSet_.clear();
        QObject::connect(bar, &QStatusBar::messageChanged, bar, [this](const QString& message) {
            if (!message.isEmpty()) {
                messagesSet_ << message;
                messagesHeard_ << message;
            }
        });
    }

    // A breach found while the step is taken (a box before the walk answers it).
    void add(const Breaches& found) { pending_.insert(pending_.end(), found.begin(), found.end()); }

    // The breaches found while the step was taken written by `normalise` (folders as <data>...).
    template <class Normalise> void normalisePending(const Normalise& normalise) {
        for (Breach& breach : pending_) {
            breach.control = normalise(breach.control);
            breach.what = normalise(breach.what);
        }
    }

    // The messages set on the watched bar during the step and replaced by another in it: never seen.
    Breaches messagesReplaced() {
        Breaches out;
        const QString shownNow = bar_ ? bar_->currentMessage() : QString();
        for (qsizetype i = 0; i < messagesSet_.size(); ++i) {
            const QString& message = messagesSet_[i];
            const bool last = i + 1 == messagesSet_.size();
            if (!last && message != shownNow && message != messagesSet_[i + 1]) {
                out.push_back({bar_ ? pathOf(bar_->window()) + QStringLiteral("/<status>") : QStringLiteral("<status>"),
                               QStringLiteral("the message %1 was replaced in the same step by %2: never seen")
                                   .arg(oneLine(message, 160), oneLine(messagesSet_[i + 1], 160))});
            }
        }
        messagesSet_.clear();
        return out;
    }

    // Ends step `number` (`title`) with what its state breaks: each new breach is printed, one
    // that lasts from the step before is kept.
    void endStep(int number, const QString& title, Breaches found) {
        found.insert(found.begin(), pending_.begin(), pending_.end());
        pending_.clear();
        std::set<std::pair<QString, QString>> now;
        for (const Breach& breach : found) {
            const auto key = std::pair(breach.control, breach.what);
            if (!now.insert(key).second) {
                continue;
            }
            if (const auto open = lasting_.find(key); open != lasting_.end()) {
                spans_[open->second].last = number;
                continue;
            }
            spans_.push_back({number, number, title, breach});
            lasting_[key] = spans_.size() - 1;
            log_ << "check broken at step " << number << " (" << title.toStdString() << "): "
                 << breach.control.toStdString() << ": " << breach.what.toStdString() << std::endl;
        }
        for (auto it = lasting_.begin(); it != lasting_.end();) {
            it = now.count(it->first) ? std::next(it) : lasting_.erase(it);
        }
    }

    bool broken() const { return !spans_.empty(); }

    // Every message set on the watched bar since the last call, in order.
    QStringList messagesHeard() { return std::exchange(messagesHeard_, {}); }

    // Every breach, in the order found: "step N (title): control: what", with "(through step M)"
    // when it lasted.
    QStringList summary() const {
        QStringList lines;
        for (const Span& span : spans_) {
            lines << QStringLiteral("step %1 (%2): %3: %4%5")
                         .arg(span.first)
                         .arg(span.title, span.breach.control, span.breach.what,
                              span.last > span.first ? QStringLiteral(" (through step %1)").arg(span.last)
                                                     : QString());
        }
        return lines;
    }

  private:
    struct Span {
        int first = 0;
        int last = 0;
        QString title;
        Breach breach;
    };
    std::ostream& log_;
    QPointer<QStatusBar> bar_;
    Breaches pending_;
    QStringList messagesSet_;
    QStringList messagesHeard_;
    std::vector<Span> spans_;
    std::map<std::pair<QString, QString>, std::size_t> lasting_;
};

} // namespace orb::walk
