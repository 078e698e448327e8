#pragma once
// What a user sees of a window: the visible controls that lie over other visible controls, the
// labels whose text does not show whole with no tooltip that gives it, the text boxes that show
// the middle or the end of a text wider than them, the captions (buttons, check boxes) narrower
// than their text, the pictures their containers cut, and the lists, texts and panels that need
// sideways scrolling. Used by the window tests that open each panel and window in turn.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace orb::test {

// A pair of controls laid over each other on purpose. `over` and `under` name a control or one
// of its ancestors, by object name or by control-array name ("TERA" for every "TERA(i)"); "*"
// names any control. `window`, when given, is the object name of the only window it holds in.
struct IntendedOverlay {
    const char* over;
    const char* under;
    const char* reason;
    const char* window = nullptr;
};

namespace layout_detail {

inline QString arrayName(const QString& name) {
    const auto open = name.indexOf(QLatin1Char('('));
    return open < 0 ? name : name.left(open);
}

inline bool names(const QWidget* widget, const char* pattern, const QWidget* window) {
    const QString wanted = QString::fromUtf8(pattern);
    if (wanted == QLatin1String("*")) {
        return true;
    }
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && (name == wanted || arrayName(name) == wanted)) {
            return true;
        }
    }
    return false;
}

// A control's name for a message: its object name, else its class and text, with its nearest
// named ancestor.
inline QString describe(const QWidget* widget) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    } else if (auto* box = qobject_cast<const QGroupBox*>(widget)) {
        text = box->title();
    } else if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        text = edit->displayText();
    }
    QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
        name = QString::fromLatin1(widget->metaObject()->className());
        for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
            if (!w->objectName().isEmpty()) {
                name += QStringLiteral(" in ") + w->objectName();
                break;
            }
        }
    }
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text.left(40));
}

// Parts of compound widgets (a list's viewport and scroll bars, a combo box's line) are not
// controls of their own.
inline bool insideCompound(const QWidget* widget, const QWidget* window) {
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) {
            return true;
        }
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
            auto* scroll = qobject_cast<const QScrollArea*>(area);
            if (!scroll || !scroll->viewport()->isAncestorOf(widget)) {
                return true;
            }
        }
    }
    return false;
}

inline bool isControl(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// Whether `w` is the view of a scroll area: what it clips is scrolled out of view, not cut.
inline bool isScrolledView(const QWidget* w) {
    auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
}

// The part of `widget` that its ancestors leave in view, in `window` coordinates; with
// `scrolledIn`, as if every scroll area had it in view.
inline QRect visibleRect(const QWidget* widget, const QWidget* window, bool scrolledIn = false) {
    QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (scrolledIn && isScrolledView(w)) {
            return rect;
        }
        rect &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    }
    return rect & window->rect();
}

// The nearest common ancestor of two widgets, neither holding the other.
inline const QWidget* commonAncestor(const QWidget* a, const QWidget* b) {
    const QWidget* common = a->parentWidget();
    while (common && !common->isAncestorOf(b)) {
        common = common->parentWidget();
    }
    return common;
}

// The ancestor-or-self of `widget` that is a child of `common`.
inline const QWidget* branch(const QWidget* widget, const QWidget* common) {
    while (widget->parentWidget() != common) {
        widget = widget->parentWidget();
    }
    return widget;
}

// True when `a` is painted over `b` (neither holds the other): the later of their branches under
// their nearest common ancestor is painted last.
inline bool paintedOver(const QWidget* a, const QWidget* b) {
    const QWidget* common = commonAncestor(a, b);
    const QObjectList& children = common->children();
    return children.indexOf(const_cast<QWidget*>(branch(a, common))) >
           children.indexOf(const_cast<QWidget*>(branch(b, common)));
}

// The name a fault gives `widget`: its outermost named container below `common`, so that one
// panel over another gives one line, else the widget itself.
inline const QWidget* reportedAs(const QWidget* widget, const QWidget* common) {
    const QWidget* named = widget;
    for (const QWidget* w = widget; w && w != common; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            named = w;
        }
    }
    return named;
}

// The size of the picture a label shows, as far as the label itself gives it room (a picture
// drawn smaller than its source is drawn whole); empty for a label without a picture.
inline QSize pictureShown(const QLabel* label) {
    const QPixmap picture = label->pixmap();
    if (picture.isNull()) {
        return {};
    }
    return (picture.deviceIndependentSize().toSize()).boundedTo(label->size());
}

// The width a caption (a button or a check box) needs to show its whole text in its font (its
// widest line), or a label's picture its whole width; 0 when it has none to show. A label's text
// is judged by labelTextFault.
inline int widthNeeded(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return pictureShown(label).width();
    }
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        auto* button = static_cast<const QAbstractButton*>(widget);
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    }
    if (auto* button = qobject_cast<const QPushButton*>(widget)) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            widest = std::max(widest, button->fontMetrics().horizontalAdvance(line));
        }
        return widest == 0 ? 0 : widest + 6;
    }
    return 0;
}

// The height a folded label needs at its width to show every line of its text (as the label
// itself folds it), or a label's picture its whole height; 0 for any other control.
inline int heightNeeded(const QWidget* widget) {
    auto* label = qobject_cast<const QLabel*>(widget);
    if (label && !label->pixmap().isNull()) {
        return pictureShown(label).height();
    }
    if (!label || !label->wordWrap() || label->text().trimmed().isEmpty()) {
        return 0;
    }
    return label->heightForWidth(label->width());
}

// A text as the user reads it: markup left out when it is shown as rich text.
inline QString readText(const QString& text, Qt::TextFormat format) {
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

// The tooltip a user gets over `widget`, as plain text: what the control shows when the pointer
// rests on it (a label may make it then), else its tooltip.
inline QString toolTipShown(const QWidget* widget) {
    auto* over = const_cast<QWidget*>(widget);
    const QPoint at = over->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, over->mapToGlobal(at));
    QApplication::sendEvent(over, &help);
    QString shown = QToolTip::isVisible() ? QToolTip::text() : widget->toolTip();
    QToolTip::hideText();
    return readText(shown, Qt::AutoText);
}

// Why a label's text does not show whole in `room` (its part in view, in pixels) and no tooltip
// gives it whole; empty when it does, or when the label shows a picture or no text. The text is
// measured as a label lays it out, folded at the room's width for a folding label: it fits when
// it is no wider and no higher than the room less the label's frame, margin and indent. A single
// line is judged on its width alone (its box is drawn for the font's height).
inline QString labelTextFault(const QLabel* label, QSize room) {
    if (!label->pixmap().isNull() || label->text().trimmed().isEmpty()) {
        return {};
    }
    const Qt::TextFormat format = label->textFormat();
    const bool rich =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const QFontMetrics metrics = label->fontMetrics();
    QSize extra = label->size() - label->contentsRect().size() + 2 * QSize(label->margin(), label->margin());
    const int indent = label->indent() < 0 && label->frameWidth() > 0
                           ? metrics.horizontalAdvance(QLatin1Char('x')) - 2 * label->margin()
                           : label->indent();
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        extra += QSize(align & (Qt::AlignLeft | Qt::AlignRight) ? indent : 0,
                       align & (Qt::AlignTop | Qt::AlignBottom) ? indent : 0);
    }
    const QSize space = room - extra;
    QSize needed;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap()) {
            document.setTextWidth(std::max(space.width(), 1));
        }
        needed = QSize(static_cast<int>(std::ceil(document.idealWidth())),
                       static_cast<int>(std::ceil(document.size().height())));
    } else {
        const int flags = Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
        needed = metrics
                     .boundingRect(QRect(0, 0, label->wordWrap() ? std::max(space.width(), 1) : 2000, 2000),
                                   flags, label->text())
                     .size();
    }
    const QString text = readText(label->text(), format);
    if (!label->wordWrap() && !text.contains(QLatin1Char('\n'))) {
        needed.setHeight(0);
    }
    if (needed.width() <= space.width() && needed.height() <= space.height()) {
        return {};
    }
    if (toolTipShown(label).simplified().contains(text.simplified())) {
        return {};
    }
    return QStringLiteral("needs %1 x %2 px, has %3 x %4, and no tooltip gives the whole text")
        .arg(needed.width())
        .arg(needed.height())
        .arg(space.width())
        .arg(space.height());
}

// Why a text box shows only the middle or the end of its text and no tooltip gives it whole; empty
// when the text fits the box's `room` (its part in view, in pixels) less its frame and margins,
// when the box shows the text's beginning as a label cut at its end would (its cursor at the
// start, which the box keeps in view), or when its tooltip gives the whole text. A box whose text
// is hidden (a password) is not judged.
inline QString lineEditTextFault(const QLineEdit* edit, QSize room) {
    const QString text = edit->displayText();
    if (text.isEmpty() || edit->echoMode() != QLineEdit::Normal) {
        return {};
    }
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(QPoint(0, 0), room);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    constexpr int kSideMargin = 2; // what a line edit leaves on each side of its text
    const QMargins margins = edit->textMargins();
    const int space = contents.width() - margins.left() - margins.right() - 2 * kSideMargin;
    const int needed = edit->fontMetrics().horizontalAdvance(text);
    if (needed <= space || edit->cursorPosition() == 0 ||
        toolTipShown(edit).simplified().contains(text.simplified())) {
        return {};
    }
    return QStringLiteral("needs %1 px, has %2, shows the text from character %3 on, and no tooltip gives it whole")
        .arg(needed)
        .arg(space)
        .arg(edit->cursorPosition());
}

// Whether a list, a text or a scrolled panel shows a sideways scroll bar: part of each line is out
// of view.
inline bool scrollsSideways(const QWidget* widget) {
    auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
    return area && area->horizontalScrollBar() && area->horizontalScrollBar()->isVisible();
}

} // namespace layout_detail

// The frames and panels of `window` by object name, sorted: its group boxes, its scrolled panels
// and the containers named as frames ("Frame…", "Fra…"); with `shownOnly`, those shown now.
inline QStringList frameNames(const QWidget* window, bool shownOnly) {
    QStringList names;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->isWindow() ||
            (shownOnly && !w->isVisible())) {
            continue;
        }
        if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QScrollArea*>(w) ||
            name.startsWith(QLatin1String("Fra"))) {
            names << name;
        }
    }
    names.sort();
    return names;
}

// The faults of `window` as shown now, one line each: "A covers B" for a visible control painted
// over part of another visible control that it does not hold (one line per pair of branches),
// unless the pair is in `intended`; "A is cut: …" for a label whose text does not show whole and
// whose tooltip does not give it (labelTextFault), for a text box that shows the middle or the end
// of its text (lineEditTextFault), and for a caption narrower than its text or a picture its
// containers cut; "A needs sideways scrolling" for a list, text or scrolled panel
// whose lines are wider than it, unless named in `sideways` (a control or an ancestor, as `over`
// and `under` are).
inline QStringList layoutFaults(const QWidget* window, const std::vector<IntendedOverlay>& intended,
                                const std::vector<const char*>& sideways = {}) {
    using namespace layout_detail;
    std::vector<std::pair<const QWidget*, QRect>> controls;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow() || !isControl(widget) || insideCompound(widget, window)) {
            continue;
        }
        const QRect rect = visibleRect(widget, window);
        if (!rect.isEmpty()) {
            controls.emplace_back(widget, rect);
        }
    }
    QStringList faults;
    QSet<QString> reported;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i].first;
            const QWidget* b = controls[j].first;
            if (a->isAncestorOf(b) || b->isAncestorOf(a) || !controls[i].second.intersects(controls[j].second)) {
                continue;
            }
            if (paintedOver(b, a)) {
                std::swap(a, b);
            }
            bool allowed = false;
            for (const IntendedOverlay& overlay : intended) {
                const bool here = !overlay.window || window->objectName() == QLatin1String(overlay.window);
                allowed =
                    allowed || (here && names(a, overlay.over, window) && names(b, overlay.under, window));
            }
            const QWidget* common = commonAncestor(a, b);
            const QString line = describe(reportedAs(a, common)) + QStringLiteral(" covers ") +
                                 describe(reportedAs(b, common));
            if (!allowed && !reported.contains(line)) {
                reported.insert(line);
                faults << line;
            }
        }
    }
    for (const auto& [widget, inView] : controls) {
        const QRect rect = visibleRect(widget, window, true);
        auto* label = qobject_cast<const QLabel*>(widget);
        if (label) {
            const QString fault = labelTextFault(label, rect.size());
            if (!fault.isEmpty()) {
                faults << QStringLiteral("%1 is cut: %2").arg(describe(widget), fault);
            }
        }
        if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            const QString fault = lineEditTextFault(edit, rect.size());
            if (!fault.isEmpty()) {
                faults << QStringLiteral("%1 is cut: %2").arg(describe(widget), fault);
            }
        }
        const int needed = widthNeeded(widget);
        if (needed > rect.width()) {
            faults << QStringLiteral("%1 is cut: needs %2 px, has %3").arg(describe(widget)).arg(needed).arg(rect.width());
        }
        const int high = label ? pictureShown(label).height() : 0; // a label's text is judged above
        if (high > rect.height()) {
            faults << QStringLiteral("%1 is cut: needs %2 px high, has %3")
                          .arg(describe(widget))
                          .arg(high)
                          .arg(rect.height());
        }
        if (scrollsSideways(widget) && std::none_of(sideways.begin(), sideways.end(), [&](const char* name) {
                return names(widget, name, window);
            })) {
            faults << QStringLiteral("%1 needs sideways scrolling").arg(describe(widget));
        }
    }
    return faults;
}

} // namespace orb::test
