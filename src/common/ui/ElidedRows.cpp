/*
 * Shortens list rows in their middle as they are drawn, leaving the text in the model whole.
 * elideRows puts the delegate on a list; for each row it draws, initStyleOption then swaps in what
 * shownText returns. helpEvent calls shownText again to learn whether the row was cut, and only
 * then shows the full text as a tooltip.
 */
#include "common/ui/ElidedRows.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

#include <algorithm>

namespace orb {
namespace {

// The room the text of a row has: the row less the item's margins.
constexpr int kTextMargins = 8;

} // namespace

ElidedRowDelegate::ElidedRowDelegate(int headLength, QRegularExpression tail, QObject* parent)
    : QStyledItemDelegate(parent), headLength_(headLength), tail_(std::move(tail)) {}

// With a head of 4 and a tail matching " 12", a too wide "LFPG Paris 12" keeps "LFPG" and " 12",
// and " Paris" is elided into the pixels left between them.
QString ElidedRowDelegate::shownText(const QString& row, const QFontMetrics& metrics, int width) const {
    const int room = width - kTextMargins;
    if (metrics.horizontalAdvance(row) <= room) {
        return row;
    }
    const int head = std::min(headLength_, static_cast<int>(row.size()));
    int tailStart = static_cast<int>(row.size());
    if (!tail_.pattern().isEmpty()) {
        const int found = static_cast<int>(row.lastIndexOf(tail_));
        // A match starting inside the head is ignored, otherwise the same characters would show
        // twice.
        if (found >= head) {
            tailStart = found;
        }
    }
    const QString kept = row.left(head) + row.mid(tailStart);
    const int middleRoom = std::max(room - metrics.horizontalAdvance(kept), 0);
    return row.left(head) + metrics.elidedText(row.mid(head, tailStart - head), Qt::ElideRight, middleRoom) +
           row.mid(tailStart);
}

void ElidedRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = shownText(option->text, option->fontMetrics, option->rect.width());
    // The text is already cut; a second eliding by Qt could take the tail away.
    option->textElideMode = Qt::ElideNone;
}

bool ElidedRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip && index.data(Qt::ToolTipRole).isNull()) {
        const QString row = index.data(Qt::DisplayRole).toString();
        if (shownText(row, option.fontMetrics, option.rect.width()) != row) {
            QToolTip::showText(event->globalPos(), row, view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void elideRows(QListWidget* list, int headLength, const QRegularExpression& tail) {
    // setItemDelegate takes no ownership, so the list is made the delegate's parent and deletes
    // it.
    list->setItemDelegate(new ElidedRowDelegate(headLength, tail, list));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
}

} // namespace orb
