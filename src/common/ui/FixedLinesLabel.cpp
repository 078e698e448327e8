/*
 * Draws a label's text itself, in a height set by a line count and not by the text. folded breaks
 * the text at a given width, shownLines reduces the result to the allowed lines, and paintEvent
 * draws those. elided relies on the same folding, so the tooltip in event appears just when the
 * drawing is cut. No folding is kept between calls, so a new text or width is taken up at the next
 * paint.
 */
#include "common/ui/FixedLinesLabel.h"

#include "common/ListedText.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

namespace orb {

FixedLinesLabel::FixedLinesLabel(int lines, const QString& text, QWidget* parent)
    : QLabel(text, parent), lines_(std::max(lines, 1)) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    keepHeight();
}

void FixedLinesLabel::keepHeight() {
    const QMargins frame = contentsMargins();
    // Two lines of 15 pixels with a frame of 1 and a margin of 2 give 30 + 2 + 4 = 36.
    setFixedHeight(lines_ * fontMetrics().lineSpacing() + frame.top() + frame.bottom() + 2 * margin());
}

// The width is ignored: a word-wrapped QLabel would otherwise ask for more height when narrow.
int FixedLinesLabel::heightForWidth(int) const {
    return height();
}

QRect FixedLinesLabel::textRoom() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QStringList FixedLinesLabel::folded(int width) const {
    // Line breaks of the text are kept as lines of their own, as a plain-text label shows them.
    QString text = this->text();
    // QTextLayout breaks a line at this separator, but not at a plain newline.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        QString shown = text.mid(line.textStart(), line.textLength());
        // The separator counts in the length of the line it ends, and must not be drawn.
        shown.remove(QChar::LineSeparator);
        out << shown;
    }
    layout.endLayout();
    return out;
}

bool FixedLinesLabel::elided() const {
    return folded(textRoom().width()).size() > lines_;
}

QStringList FixedLinesLabel::shownLines() const {
    const int width = textRoom().width();
    QStringList lines = folded(width);
    if (lines.size() <= lines_) {
        return lines;
    }
    // The last line takes the rest of the text, on one line, cut with "…".
    QString rest = lines.mid(lines_ - 1).join(QLatin1Char(' ')).simplified();
    // With 2 lines allowed and 5 folded, the first stays and the other four become the second.
    lines = lines.mid(0, lines_ - 1);
    lines << fontMetrics().elidedText(rest, Qt::ElideRight, width);
    return lines;
}

bool FixedLinesLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && elided()) {
        std::vector<std::string> lines;
        for (const QString& line : text().split(QLatin1Char('\n'))) {
            lines.push_back(line.toStdString());
        }
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           QString::fromStdString(listedText({}, lines).text), this);
        return true;
    }
    return QLabel::event(event);
}

void FixedLinesLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Another font has another line spacing, so the fixed height is worked out again.
    if (event->type() == QEvent::FontChange) {
        keepHeight();
    }
}

void FixedLinesLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = textRoom();
    const QStringList lines = shownLines();
    const int step = fontMetrics().lineSpacing();
    // The lines as a block placed in the room by the label's vertical alignment.
    int top = room.top();
    const int block = step * static_cast<int>(lines.size());
    if (alignment() & Qt::AlignVCenter) {
        // Two lines of 15 in a room of 45 start 7 pixels down.
        top += (room.height() - block) / 2;
    } else if (alignment() & Qt::AlignBottom) {
        top += room.height() - block;
    }
    for (const QString& line : lines) {
        style()->drawItemText(&painter, QRect(room.left(), top, room.width(), step),
                              static_cast<int>(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop,
                              palette(), isEnabled(), line, foregroundRole());
        top += step;
    }
}

} // namespace orb
