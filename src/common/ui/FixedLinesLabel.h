#pragma once
// A label that keeps the height of a fixed number of lines whatever its text, so that nothing
// around it moves when the text changes: the text folds into those lines, and a text longer than
// they hold ends in "…" on the last one, its whole text then in the tooltip, its lines bounded as a
// box bounds them (listedText: 20, then how many more). A tooltip of the label's own speaks for it
// instead: its owner makes it say whole what the text says in part. text() and toolTip() stay what
// they were given.
#include <QLabel>
#include <QStringList>

namespace orb {

class FixedLinesLabel : public QLabel {
  public:
    // `lines` at least 1.
    FixedLinesLabel(int lines, const QString& text, QWidget* parent = nullptr);

    // The lines as they are drawn at the label's width: the text folded at word boundaries (and
    // within a word wider than the line), the last one elided when the text needs more.
    QStringList shownLines() const;
    // Whether the text needs more lines than the label has.
    bool elided() const;

    int heightForWidth(int width) const override;

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void keepHeight();
    QRect textRoom() const;
    // The text folded at `width`, every line it needs.
    QStringList folded(int width) const;

    int lines_;
};

} // namespace orb
