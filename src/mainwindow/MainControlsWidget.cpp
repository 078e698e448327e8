#include "mainwindow/MainControlsWidget.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace orb {
namespace {

// Lists and multi-line boxes would ask for Qt's default 256 x 192 pixels each; these ask for the
// minimum their builder sets and grow with the room the layout gives them.
class CompactList : public QListWidget {
  public:
    using QListWidget::QListWidget;
    QSize sizeHint() const override { return minimumSize(); }
};

// Text boxes ask for the width their builder sets (at least 60 pixels), not for 17 characters.
class CompactLine : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    QSize sizeHint() const override { return {std::max(minimumWidth(), 60), QLineEdit::sizeHint().height()}; }
};

class CompactText : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize sizeHint() const override { return minimumSize(); }
};

} // namespace

MainControlsWidget::MainControlsWidget(QWidget* parent) : ControlTree(parent) {
    setObjectName(QStringLiteral("MainControls"));
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    // Left: search and aerodrome lists. Right of it, the main area: the aerodrome header with the
    // menu column above the work area, and the status area with the runway chart.
    QWidget* searchColumn = buildSearchColumn();
    auto* mainArea = new QWidget(this);
    auto* centre = new QWidget(mainArea);
    QWidget* header = buildHeaderAndMenu();
    QWidget* workArea = buildWorkArea();
    QWidget* statusArea = buildStatusArea();

    auto* centreLayout = new QVBoxLayout(centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    centreLayout->setSpacing(4);
    centreLayout->addWidget(header);
    centreLayout->addWidget(workArea, 1);

    auto* mainLayout = new QHBoxLayout(mainArea);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(4);
    mainLayout->addWidget(centre, 1);
    mainLayout->addWidget(statusArea);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(searchColumn);
    layout->addWidget(mainArea, 1);

    buildAerodromePopups(workArea);
    buildMenuPopups(workArea);
    buildToolPanels(workArea);
    buildRoutePanels(workArea);
    buildOptionPanels(workArea);
    buildWebPanel(mainArea);
    checkAllMenuLabelsBuilt();

    for (QWidget* widget : designHidden_) {
        widget->setVisible(false);
    }
    for (const Overlay& each : overlays_) {
        place(each);
    }
    sectionsArea_->installEventFilter(this);
    toolBand_->parentWidget()->installEventFilter(this);
    updateToolBand();
}

QWidget* MainControlsWidget::add(QWidget* widget, const Id& id) {
    registerControl(widget, id.name, id.index);
    return widget;
}

QLabel* MainControlsWidget::label(QWidget* parent, const Id& id, const QString& text, const QString& tip) {
    auto* widget = new QLabel(text, parent);
    widget->setTextFormat(Qt::PlainText); // captions show data from files: never markup
    widget->setToolTip(tip);
    add(widget, id);
    return widget;
}

QLabel* MainControlsWidget::picture(QWidget* parent, const Id& id, const QString& tip) {
    QLabel* widget = label(parent, id, {}, tip);
    widget->setAlignment(Qt::AlignCenter);
    return widget;
}

QLineEdit* MainControlsWidget::textBox(QWidget* parent, const Id& id, const QString& text, const QString& tip) {
    auto* widget = new CompactLine(text, parent);
    widget->setToolTip(tip);
    widget->setMinimumWidth(30);
    add(widget, id);
    return widget;
}

QPlainTextEdit* MainControlsWidget::textLines(QWidget* parent, const Id& id, const QString& text) {
    auto* widget = new CompactText(text, parent);
    widget->setMinimumSize(60, 36);
    add(widget, id);
    return widget;
}

QListWidget* MainControlsWidget::listBox(QWidget* parent, const Id& id, bool sorted) {
    auto* widget = new CompactList(parent);
    if (sorted) {
        widget->setProperty("sortedListBox", true);
    }
    widget->setMinimumSize(40, 40);
    add(widget, id);
    return widget;
}

QCheckBox* MainControlsWidget::checkBox(QWidget* parent, const Id& id, const QString& caption, const QString& tip) {
    auto* widget = new QCheckBox(caption, parent);
    widget->setToolTip(tip);
    add(widget, id);
    return widget;
}

QRadioButton* MainControlsWidget::option(QWidget* parent, const Id& id, const QString& caption) {
    auto* widget = new QRadioButton(caption, parent);
    add(widget, id);
    return widget;
}

QPushButton* MainControlsWidget::command(QWidget* parent, const Id& id, const QString& caption) {
    auto* widget = new QPushButton(caption, parent);
    widget->setAutoDefault(false);
    widget->installEventFilter(this); // Enter clicks it when it has the focus
    add(widget, id);
    return widget;
}

QGroupBox* MainControlsWidget::panel(QWidget* parent, const Id& id, const QString& title) {
    auto* widget = new QGroupBox(title, parent);
    widget->setAutoFillBackground(true); // opaque, so a panel over others hides what is beneath
    add(widget, id);
    return widget;
}

void MainControlsWidget::overlay(QWidget* panelWidget, QWidget* area, Placement placement) {
    overlays_.push_back({panelWidget, area, placement});
    panelWidget->installEventFilter(this);
    // The area and its containers up to the panel's parent: any of them moving moves the area.
    for (QWidget* w = area; w && w != panelWidget->parentWidget(); w = w->parentWidget()) {
        w->installEventFilter(this);
    }
    area->installEventFilter(this);
}

void MainControlsWidget::place(const Overlay& overlay) {
    QWidget* widget = overlay.panel;
    QWidget* area = overlay.area;
    if (!widget || !area) {
        return;
    }
    if (widget == Fraregrou(8) && subMenuPinned()) {
        area = toolBand_->parentWidget(); // over its room at the top of the band
    }
    QWidget* parent = widget->parentWidget();
    const QRect bounds = area == parent ? parent->rect() : QRect(area->mapTo(parent, QPoint(0, 0)), area->size());
    QSize size = widget->sizeHint().expandedTo(widget->minimumSizeHint()).expandedTo(widget->minimumSize());
    size = size.boundedTo(bounds.size()).boundedTo(widget->maximumSize());
    if (widget->hasHeightForWidth()) {
        // Folded lines (a long aerodrome name) need the height they take at the width given.
        size.setHeight(
            std::min(bounds.height(), std::max(size.height(), widget->heightForWidth(size.width()))));
    }
    QRect rect(bounds.topLeft(), size);
    switch (overlay.placement) {
    case Placement::Fill:
        rect = bounds;
        break;
    case Placement::TopLeft:
        break;
    case Placement::TopRight:
        rect.moveTopRight(bounds.topRight());
        break;
    case Placement::BottomRight:
        rect.moveBottomRight(bounds.bottomRight());
        break;
    case Placement::Centre:
        rect.moveCenter(bounds.center());
        break;
    case Placement::LeftStrip:
        rect.setHeight(bounds.height());
        break;
    }
    if (widget == Fraregrou(11)) {
        rect = besideTheSubMenu(rect, bounds);
    }
    widget->setGeometry(rect);
}

QRect MainControlsWidget::besideTheSubMenu(QRect row, const QRect& bounds) const {
    // The sub-menu that opened under the mouse lies in the same corner: the chart-section row
    // goes on its left, or under it where the left has no room, so that neither hides the other.
    // It keeps that place while it is open, though the sub-menu closes meanwhile: it does not
    // move away under a hand on its way to it.
    const QWidget* subMenu = Fraregrou(8);
    if (!rowBesideSubMenu_ || subMenu->parentWidget() != Fraregrou(11)->parentWidget()) {
        return row;
    }
    const QRect taken = subMenu->geometry();
    if (!row.intersects(taken)) {
        return row;
    }
    constexpr int kGap = 4;
    QRect beside = row;
    beside.moveRight(taken.left() - kGap);
    if (beside.left() >= bounds.left()) {
        return beside;
    }
    row.moveTop(taken.bottom() + kGap);
    return row;
}

void MainControlsWidget::dock(QWidget* panelWidget, Docked height) {
    // Above the closing spacer, which takes the height no open panel takes.
    toolStack_->insertWidget(toolStack_->count() - 1, panelWidget, height == Docked::TakesHeight ? 1 : 0);
    docked_.push_back(panelWidget);
    panelWidget->installEventFilter(this);
}

void MainControlsWidget::showEvent(QShowEvent* event) {
    ControlTree::showEvent(event);
    if (bandDue_) {
        updateToolBand();
    }
}

void MainControlsWidget::updateToolBand() {
    if (!toolBand_ || updatingBand_) {
        return;
    }
    // Hidden, nothing is drawn: the band is laid out once, when the window shows (the start-up
    // opens and closes many panels before).
    bandDue_ = !isVisible();
    if (bandDue_) {
        return;
    }
    updatingBand_ = true;
    int wanted = 0;
    bool panelOpen = false;
    for (const QPointer<QWidget>& each : docked_) {
        if (each && !each->isHidden()) {
            panelOpen = true;
            wanted = std::max(
                wanted,
                each->sizeHint().expandedTo(each->minimumSizeHint()).expandedTo(each->minimumSize()).width());
        }
    }
    if (panelOpen) {
        wanted += toolScroll_->verticalScrollBar()->sizeHint().width();
    }
    // Pinned, the sub-menu stays open over the top of the band, in a room kept for it.
    const QWidget* subMenu = Fraregrou(8);
    const bool pinned = subMenuPinned();
    if (pinned) {
        const QSize size = subMenu->sizeHint().expandedTo(subMenu->minimumSize());
        subMenuPlace_->setFixedHeight(size.height());
        wanted = std::max(wanted, size.width());
    }
    subMenuPlace_->setVisible(pinned);
    toolScroll_->setVisible(panelOpen);
    // The band takes the room the sections leave at the window's size, up to what its panels ask
    // for and down to the width they are laid out for: the window keeps its size on the screen
    // whatever the aerodrome shown.
    int width = std::max(wanted, 1);
    QWidget* work = toolBand_->parentWidget();
    if (work->isVisible()) {
        const int room = work->width() - work->layout()->spacing() - sectionsArea_->minimumSizeHint().width();
        width = std::min(width, std::max(room, kToolBandWidth));
    }
    toolBand_->setFixedWidth(width);
    toolBand_->setVisible(pinned || panelOpen);
    work->layout()->activate(); // at once, so that nothing is drawn over
    updatingBand_ = false;
    placeOverlaysLater();
}

void MainControlsWidget::placeOverlaysLater() {
    if (placingPending_) {
        return;
    }
    placingPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            placingPending_ = false;
            for (const Overlay& each : overlays_) {
                if (each.panel && !each.panel->isHidden()) {
                    place(each);
                }
            }
        },
        Qt::QueuedConnection);
}

bool MainControlsWidget::subMenuPinned() const {
    const QWidget* subMenu = Fraregrou(8);
    const QWidget* unpin = Btn(62);
    return subMenu && unpin && !subMenu->isHidden() && !unpin->isHidden();
}

bool MainControlsWidget::isDocked(const QObject* widget) const {
    return std::any_of(docked_.begin(), docked_.end(),
                       [widget](const QPointer<QWidget>& each) { return each == widget; });
}

QWidget* MainControlsWidget::dockedPanelOf(QWidget* widget) const {
    while (widget && !isDocked(widget)) {
        widget = widget->parentWidget();
    }
    return widget;
}

void MainControlsWidget::dockAtItsPlace(QWidget* panel) {
    const int at = toolStack_->indexOf(panel);
    if (at < 0) {
        return;
    }
    const int stretch = toolStack_->stretch(at);
    toolStack_->removeWidget(panel);
    // Before the first panel docked after it, else before the closing spacer.
    const auto own = std::find(docked_.begin(), docked_.end(), panel);
    int place = toolStack_->count() - 1;
    for (auto next = own == docked_.end() ? own : own + 1; next != docked_.end(); ++next) {
        if (const int index = *next ? toolStack_->indexOf(*next) : -1; index >= 0) {
            place = index;
            break;
        }
    }
    toolStack_->insertWidget(place, panel, stretch);
}

void MainControlsWidget::showTogether(QWidget* control, QWidget* reading) {
    QWidget* shown = dockedPanelOf(control);
    QWidget* read = dockedPanelOf(reading);
    if (!shown || !read) {
        return;
    }
    if (shown != read) {
        // Right above the panel read: a log, at the bottom of its panel, stands next to what it
        // is about.
        if (movedPanel_ && movedPanel_ != shown) {
            dockAtItsPlace(movedPanel_);
        }
        const int at = toolStack_->indexOf(shown);
        const int stretch = toolStack_->stretch(at);
        toolStack_->removeWidget(shown);
        toolStack_->insertWidget(toolStack_->indexOf(read), shown, stretch);
        movedPanel_ = shown;
    }
    // After the band's own scroll to the panel just opened, which this one replaces.
    QPointer<QWidget> first(control);
    QPointer<QWidget> second(reading);
    QTimer::singleShot(0, this, [this, first, second] {
        QWidget* content = toolScroll_->widget();
        if (!first || !second || !first->isVisible() || !second->isVisible()) {
            return;
        }
        content->layout()->activate();
        const QRect a(first->mapTo(content, QPoint(0, 0)), first->size());
        const QRect b(second->mapTo(content, QPoint(0, 0)), second->size());
        const QRect both = a | b;
        const int view = toolScroll_->viewport()->height();
        QScrollBar* bar = toolScroll_->verticalScrollBar();
        if (both.height() > view) {
            bar->setValue(b.top() < a.top() ? b.top() : b.bottom() + 1 - view); // the one read whole
        } else if (both.top() < bar->value()) {
            bar->setValue(both.top());
        } else if (both.bottom() + 1 > bar->value() + view) {
            bar->setValue(both.bottom() + 1 - view);
        }
    });
}

bool MainControlsWidget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent: {
        const bool docked = isDocked(watched);
        if (docked && event->type() == QEvent::HideToParent && watched == movedPanel_) {
            dockAtItsPlace(movedPanel_); // it opens at its own place next time
            movedPanel_ = nullptr;
        }
        if (docked || watched == Fraregrou(8) || watched == Btn(62)) {
            updateToolBand();
        }
        if (docked && event->type() == QEvent::ShowToParent) {
            // A tool panel opening closes the menus that opened under the mouse: the user has
            // gone on to the panel.
            if (QWidget* sections = Fraregrou(11)) {
                sections->hide();
            }
            if (QWidget* subMenu = Fraregrou(8); subMenu && !subMenuPinned()) {
                subMenu->hide();
            }
            // The panel just opened comes into view, its top first, when the open panels
            // outgrow the band.
            QPointer<QWidget> opened = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [this, opened] {
                if (!opened || !opened->isVisible()) {
                    return;
                }
                QScrollBar* bar = toolScroll_->verticalScrollBar();
                const int top = opened->y();
                const int view = toolScroll_->viewport()->height();
                if (top < bar->value() || opened->height() > view) {
                    bar->setValue(top);
                } else if (top + opened->height() > bar->value() + view) {
                    bar->setValue(top + opened->height() - view);
                }
            });
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* button = qobject_cast<QPushButton*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (button && button->isEnabled() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            button->click();
            return true;
        }
        break;
    }
    case QEvent::LayoutRequest:
        // The sections, a docked panel or the pinned sub-menu changed what they need: the band
        // follows, and every overlay is placed again once the layouts have run.
        if (watched == sectionsArea_ || (toolScroll_ && watched == toolScroll_->widget()) ||
            watched == Fraregrou(8) || isDocked(watched)) {
            updateToolBand();
        }
        placeOverlaysLater();
        [[fallthrough]];
    case QEvent::Show:
        if (watched == Fraregrou(11) && event->type() == QEvent::Show) {
            rowBesideSubMenu_ = !Fraregrou(8)->isHidden() && !subMenuPinned();
        }
        for (const Overlay& each : overlays_) {
            if (each.panel == watched) {
                place(each);
                if (event->type() == QEvent::Show) {
                    each.panel->raise();
                }
            }
        }
        break;
    case QEvent::Resize:
    case QEvent::Move:
        if (event->type() == QEvent::Resize && toolBand_ && watched == toolBand_->parentWidget()) {
            updateToolBand();
        }
        for (const Overlay& each : overlays_) {
            if (each.area == watched && each.panel && !each.panel->isHidden()) {
                place(each);
            }
        }
        // An area moves with its containers: wherever the layouts move them, the overlays are
        // placed again after them.
        placeOverlaysLater();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orb
