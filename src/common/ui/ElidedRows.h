#pragma once
// List rows that give way in their middle rather than scroll sideways: a row wider than its list
// keeps its head (a code) and its tail (a distance, a code) whole and elides the text between
// them; its tooltip then gives the whole row.
#include <QRegularExpression>
#include <QStyledItemDelegate>

class QListWidget;

namespace orb {

class ElidedRowDelegate : public QStyledItemDelegate {
  public:
    // `headLength` characters are kept at the start; `tail` is kept from its last match on (an
    // empty pattern keeps nothing at the end).
    ElidedRowDelegate(int headLength, QRegularExpression tail, QObject* parent);

    // The row as it shows in `width` pixels of `metrics`: the whole row when it fits.
    QString shownText(const QString& row, const QFontMetrics& metrics, int width) const;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    int headLength_;
    QRegularExpression tail_;
};

// Lays `list`'s rows out so: no sideways scroll bar, each row elided between its head and tail.
void elideRows(QListWidget* list, int headLength = 0, const QRegularExpression& tail = {});

} // namespace orb
