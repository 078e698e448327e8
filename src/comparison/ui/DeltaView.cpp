/*
 * Shows two texts line by line in two columns of labels, inside a fixed viewport that a taller
 * panel slides behind. The constructor builds the header labels, a first stock of rows and the
 * scroll buttons; show() then lays the texts out, adds rows if the stock is short, repaints the
 * whole stock and resets the scroll state. That state, scroll_, decides the panel's offset and
 * which buttons are enabled, and placePanel() applies it, so a change to scroll_ has to be
 * followed by placePanel(). The covered_ flag keeps the hint hidden while another panel takes the
 * area.
 */
#include "comparison/ui/DeltaView.h"

#include "common/ui/QtText.h"
#include "comparison/ui/Placement.h"

#include "common/ui/ControlTree.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace orb {
namespace {

constexpr int kPanelWidth = 9015;
constexpr int kViewHeight = 3600; // rows 0 to 13 in view at the home position

} // namespace

DeltaView::DeltaView(QWidget* window, int left, int top) : QObject(window) {
    // The panel is a child of the viewport, so Qt clips it to the viewport's rectangle; scrolling
    // is nothing more than moving the panel inside it.
    viewport_ = new QWidget(window);
    viewport_->setGeometry(left, top, twipsToPixels(kPanelWidth), twipsToPixels(kViewHeight));
    panel_ = new QWidget(viewport_);
    panel_->setObjectName(QStringLiteral("FraDELTA"));
    panel_->setAutoFillBackground(true);
    ControlTree::setBackColor(panel_, kViewWhite);

    const auto addLabel = [this](const QString& name, const QString& text, int l, int t, int w, int h = 240) {
        auto* label = new QLabel(text, panel_);
        label->setObjectName(name);
        placeTwips(label, l, t, w, h);
        return label;
    };
    // Three header lines above the first row (735): the cycles over their columns with the code;
    // the field's caption and the aerodrome's name, which needs the width of a long name; the
    // line counts.
    addLabel(QStringLiteral("Label4(0)"), QString(), 165, 60, 900);
    addLabel(QStringLiteral("Label4(1)"), QString(), 4470, 60, 900);
    QLabel* code = addLabel(QStringLiteral("Label3"), QString(), 1200, 60, 900);
    ControlTree::setForeColor(code, 0x800000);
    QFont bold = code->font();
    bold.setBold(true);
    code->setFont(bold);
    QLabel* name = addLabel(QStringLiteral("Label6"), QString(), 3300, 300, 5600);
    ControlTree::setForeColor(name, 0x800000);
    addLabel(QStringLiteral("Label7"), QString(), 165, 300, 3000)->setFont(bold);
    addLabel(QStringLiteral("Label8(2)"), QStringLiteral("Cliquer pour Afficher"), 6800, 60, 2000);
    addLabel(QStringLiteral("Label4(2)"), QString(), 600, 540, 900, 195);
    addLabel(QStringLiteral("Label4(3)"), QString(), 7410, 540, 900, 195);
    ensureRows(101);

    // The buttons and the hint belong to the window, not to the panel, so they stay put while the
    // rows move. For the same reason setCovered() has to hide them one by one.
    up_ = new QPushButton(window);
    up_->setObjectName(QStringLiteral("Command13(0)"));
    // The name up_ goes with scrollUp(), which it triggers through index 0, while the arrow and
    // tooltip tell the user what comes into view: the following lines.
    up_->setIcon(window->style()->standardIcon(QStyle::SP_ArrowDown));
    up_->setToolTip(QStringLiteral("Lignes suivantes"));
    up_->setGeometry(left + twipsToPixels(kPanelWidth) + 4, top, 26, 26);
    down_ = new QPushButton(window);
    down_->setObjectName(QStringLiteral("Command13(1)"));
    down_->setIcon(window->style()->standardIcon(QStyle::SP_ArrowUp));
    down_->setToolTip(QStringLiteral("Lignes précédentes"));
    down_->setGeometry(left + twipsToPixels(kPanelWidth) + 4, top + 30, 26, 26);
    hint_ = new QLabel(QStringLiteral("Faire défiler"), window);
    hint_->setObjectName(QStringLiteral("Label15"));
    hint_->setGeometry(left + twipsToPixels(kPanelWidth) + 2, top + 60, 80, 18);
    hint_->hide();
    up_->setEnabled(false);
    down_->setEnabled(false);
    connect(up_, &QPushButton::clicked, this, [this] { Command13_Click(0); });
    connect(down_, &QPushButton::clicked, this, [this] { Command13_Click(1); });
    placePanel();
}

// Finds a label by its object name, and gives null for a name the constructor did not set. show()
// uses the result unchecked for the two line counts, so those names must stay the same in both
// places.
QLabel* DeltaView::label(const char* name) const { return panel_->findChild<QLabel*>(QString::fromLatin1(name)); }

QLabel* DeltaView::row(bool left, int i) const {
    const auto& column = left ? left_ : right_;
    return i >= 0 && i < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(i)] : nullptr;
}

// Adds rows until both columns hold `count` labels; existing labels are kept for reuse and none is
// removed. Left and right grow together, so the size of left_ stands for both.
void DeltaView::ensureRows(int count) {
    while (static_cast<int>(left_.size()) < count) {
        const int i = static_cast<int>(left_.size());
        const int top = LineViewScroll::kFirstRowTop + LineViewScroll::kRowStep * i;
        for (bool left : {true, false}) {
            auto* label = new QLabel(panel_);
            label->setObjectName(QStringLiteral("%1(%2)").arg(left ? "LigneGX" : "LigneDX").arg(i));
            label->setAutoFillBackground(true);
            ControlTree::setBackColor(label, kViewWhite);
            // The left column ends at 165 + 4200 = 4365 and the right one starts at 4470, which
            // leaves a gap of 105 twips.
            placeTwips(label, left ? 165 : 4470, top, left ? 4200 : 4425, 195);
            // Qt does not show a child added to a parent that is already visible, as happens when
            // show() needs more rows.
            label->show();
            (left ? left_ : right_).push_back(label);
        }
    }
    // The height follows `count`, not the number of labels, with one row step to spare. After a
    // long text, a short one shrinks the panel and clips the surplus rows.
    panel_->resize(twipsToPixels(kPanelWidth),
                   twipsToPixels(LineViewScroll::kFirstRowTop + LineViewScroll::kRowStep * (count + 1)));
}

void DeltaView::placePanel() {
    panel_->move(0, twipsToPixels(scroll_.top()));
    up_->setEnabled(scroll_.upEnabled());
    down_->setEnabled(scroll_.downEnabled());
}

void DeltaView::show(const std::string& side0, const std::string& side1, bool approaches) {
    LineViewRows rows = layOutLines(side0, side1);
    if (approaches) {
        markApproachKinds(rows);
    }
    ensureRows(static_cast<int>(rows.left.size()));
    // Goes through the whole stock, not just the new lines: after 120 rows, a text of 30 must
    // still blank rows 30 to 119, which get a default ViewCell.
    for (int i = 0; i < rowCount(); ++i) {
        const auto paint = [&](QLabel* label, const std::vector<ViewCell>& cells) {
            const bool has = i < static_cast<int>(cells.size());
            const ViewCell cell = has ? cells[static_cast<std::size_t>(i)] : ViewCell{};
            label->setText(q(cell.text));
            ControlTree::setForeColor(label, cell.foreColour);
            ControlTree::setBackColor(label, cell.backColour);
        };
        paint(left_[static_cast<std::size_t>(i)], rows.left);
        paint(right_[static_cast<std::size_t>(i)], rows.right);
    }
    label("Label4(2)")->setText(q(rows.leftCount));
    label("Label4(3)")->setText(q(rows.rightCount));
    // Must come before the hint and placePanel(), since both read the scroll state of the new
    // text.
    scroll_.reset(rows.lastRow);
    hint_->setVisible(!covered_ && scroll_.hintShown());
    placePanel();
}

// The flag is remembered because show() may run while the view is covered, and must not bring the
// hint back then. Uncovering shows the hint only if the scroll state still asks for it.
void DeltaView::setCovered(bool covered) {
    covered_ = covered;
    viewport_->setVisible(!covered);
    up_->setVisible(!covered);
    down_->setVisible(!covered);
    hint_->setVisible(!covered && scroll_.hintShown());
}

// Index 0 scrolls up, any other index down; placePanel() then moves the panel and updates both
// buttons for the new position.
void DeltaView::Command13_Click(int index) {
    index == 0 ? scroll_.scrollUp() : scroll_.scrollDown();
    placePanel();
}

} // namespace orb
