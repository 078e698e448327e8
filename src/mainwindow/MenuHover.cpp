#include "mainwindow/MenuHover.h"

#include "common/ui/LabelClicks.h"
#include "mainwindow/MainControlsWidget.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPolygon>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace orb {
namespace {

constexpr int kRestBack = 0x400000;
constexpr int kRestFore = 0xFFFFFF;
constexpr int kHoverBack = 0x40;
constexpr int kHoverFore = 0xFFFF;
// The right part of the sub-menu, where a move closes it, begins at the share of its width that
// 5000 twips are of the design's sub-menu, whose role list reaches 2595 + 6000 twips.
constexpr double kSubMenuRightShare = 5000.0 / 8595.0;

bool keepsItsColours(int index) { return index == 59 || index == 65; }

// The smallest convex polygon holding every point (monotone chain), anticlockwise in screen
// coordinates; fewer than three distinct points give them as they are.
QPolygon convexHull(std::vector<QPoint> points) {
    std::sort(points.begin(), points.end(),
              [](QPoint a, QPoint b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) {
        return QPolygon(QList<QPoint>(points.begin(), points.end()));
    }
    const auto cross = [](QPoint o, QPoint a, QPoint b) {
        return static_cast<long long>(a.x() - o.x()) * (b.y() - o.y()) -
               static_cast<long long>(a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPoint> hull(2 * points.size());
    std::size_t k = 0;
    for (const QPoint p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return QPolygon(QList<QPoint>(hull.begin(), hull.end()));
}

// The rectangle of `widget` in `reference`'s coordinates.
QRect rectIn(const QWidget* widget, const QWidget* reference) {
    return {widget->mapTo(reference, QPoint(0, 0)), widget->size()};
}

} // namespace

MenuHover::MenuHover(MainControlsWidget& controls, std::function<bool()> chartViewerInstalled,
                               QObject* parent)
    : QObject(parent), controls_(controls), chartViewerInstalled_(std::move(chartViewerInstalled)) {
    for (int i : controls_.indexes(QStringLiteral("Btn"))) {
        watch(controls_.Btn(i));
    }
    for (int i : controls_.indexes(QStringLiteral("Label2"))) {
        watch(controls_.Label2(i));
    }
    for (int i : controls_.indexes(QStringLiteral("LabFMS"))) {
        watch(controls_.LabFMS(i));
    }
    for (int i : controls_.indexes(QStringLiteral("Fraregrou"))) {
        watch(controls_.Fraregrou(i));
    }
    watch(&controls_);
    // The tool band and all it holds: entering it, or any panel or control of it, is a move over
    // the band, whichever control the pointer meets first.
    if (QWidget* band = controls_.toolBand()) {
        band->installEventFilter(this);
        for (QWidget* inside : band->findChildren<QWidget*>()) {
            inside->installEventFilter(this);
        }
    }
    for (const char* name : {"Frame6", "FraCouloir", "FraInfo", "Frame2", "Frame8", "Label38", "Carte", "List20",
                             "List7", "Label26", "Text17", "Text7"}) {
        watch(controls_.control(QString::fromLatin1(name)));
    }
    // "Outils listes..." shows or hides the list tools.
    connectLabelClicks(controls_.control(QStringLiteral("Label26")), this,
                       {.press =
                            [this] {
                                QGroupBox* tools = controls_.Fraregrou(12);
                                tools->setVisible(tools->isHidden());
                                tools->raise();
                            },
                        .after = AfterClick::PassedOn});
    // The route and list boxes: a double click empties them; a press in the route box puts its hint
    // at rest. The boxes have the events as well.
    for (const char* name : {"Text17", "Text7"}) {
        auto* text = controls_.control<QPlainTextEdit>(QString::fromLatin1(name));
        LabelHandlers handlers{.doubleClick = [text] { text->clear(); }, .after = AfterClick::PassedOn};
        if (QLatin1String(name) == QLatin1String("Text17")) {
            handlers.press = [this] {
                if (auto* hint = controls_.control(QStringLiteral("Label41"))) {
                    hint->setProperty("displayFlag", false);
                }
            };
        }
        connectLabelClicks(text, this, std::move(handlers));
    }
    for (const char* array : {"Image5", "List9", "Piste", "RES", "TMSA"}) {
        for (int i : controls_.indexes(QString::fromLatin1(array))) {
            watch(controls_.element(QString::fromLatin1(array), i));
        }
    }
    // TMSA_Change: any change of an MSA value, typed or decoded, closes the numeric MSA frame.
    for (int i : controls_.indexes(QStringLiteral("TMSA"))) {
        if (auto* box = controls_.TMSA(i)) {
            connect(box, &QLineEdit::textChanged, this, [this] {
                if (auto* values = controls_.control(QStringLiteral("FraMSA"))) {
                    values->hide();
                }
            });
        }
    }
}

void MenuHover::watch(QWidget* widget) {
    if (!widget) {
        return;
    }
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void MenuHover::ReinitSurvolMenu(bool keep) {
    for (int i : controls_.indexes(QStringLiteral("Btn"))) {
        if (!keepsItsColours(i)) {
            MainControlsWidget::setBackColor(controls_.Btn(i), kRestBack);
            MainControlsWidget::setForeColor(controls_.Btn(i), kRestFore);
        }
    }
    if (QLabel* help = controls_.Label2(15)) {
        MainControlsWidget::setBackColor(help, 0xFFFFFF);
    }
    if (QLineEdit* use = controls_.T(9)) {
        MainControlsWidget::setBackColor(use, 0xFFFFFF);
    }
    if (QLabel* picture = controls_.Image5(3)) {
        picture->hide();
    }
    if (!keep && controls_.Btn(38) && controls_.Btn(38)->text() == QLatin1String(">>>>>")) {
        controls_.Fraregrou(8)->hide();
    }
}

void MenuHover::Btn_MouseMove(int index) {
    if (index < 85 || index > 95) {
        if (auto* sections = controls_.Fraregrou(11)) {
            sections->hide();
        }
    }
    if (index == 38) {
        controls_.Fraregrou(8)->show();
        controls_.Fraregrou(8)->raise();
    }
    if (index == 59) {
        if (chartViewerInstalled_ && chartViewerInstalled_()) {
            controls_.Fraregrou(11)->show();
            controls_.Fraregrou(11)->raise();
        }
        return;
    }
    if (index == 65) {
        return;
    }
    for (int i : controls_.indexes(QStringLiteral("Btn"))) {
        if (keepsItsColours(i)) {
            continue;
        }
        const bool hovered = i == index;
        MainControlsWidget::setBackColor(controls_.Btn(i), hovered ? kHoverBack : kRestBack);
        MainControlsWidget::setForeColor(controls_.Btn(i), hovered ? kHoverFore : kRestFore);
    }
}

void MenuHover::Label2_MouseMove(int index) {
    QLabel* help = controls_.Label2(15);
    QLabel* picture = controls_.Image5(3);
    if (index != 15) {
        if (help) {
            MainControlsWidget::setBackColor(help, 0xFFFFFF);
        }
        if (picture) {
            picture->hide();
        }
        return;
    }
    if (help) {
        MainControlsWidget::setBackColor(help, 0xFFFF);
    }
    if (picture) {
        picture->show();
        picture->raise();
    }
    emit helpHovered(); // the hover animation hides the picture again after its run
}

bool MenuHover::pointerBetween(const QWidget* entry, const QWidget* popUp) const {
    if (!entry || !popUp) {
        return false;
    }
    const QPoint pointer = controls_.mapFromGlobal(QCursor::pos());
    const QRect from = rectIn(entry, &controls_);
    const QRect to = rectIn(popUp, &controls_);
    if (from.contains(pointer) || to.contains(pointer)) {
        return true;
    }
    std::vector<QPoint> corners;
    for (const QRect& r : {from, to}) {
        corners.insert(corners.end(), {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()});
    }
    return convexHull(std::move(corners)).containsPoint(pointer, Qt::OddEvenFill);
}

void MenuHover::closeChartSectionsAway() {
    QWidget* row = controls_.Fraregrou(11);
    if (row && !row->isHidden() && !pointerBetween(controls_.Btn(59), row)) {
        row->hide();
    }
}

bool MenuHover::onWayToSubMenu() const {
    const QWidget* subMenu = controls_.Fraregrou(8);
    return subMenu && subMenu->isVisible() && pointerBetween(controls_.Btn(38), subMenu);
}

bool MenuHover::inSubMenuRightPart(QPoint position) const {
    const QWidget* subMenu = controls_.Fraregrou(8);
    if (position.x() <= subMenu->width() * kSubMenuRightShare) {
        return false;
    }
    // Below its entries: the pointer comes in from ">>>>>" over their top and moves between them.
    int entriesBottom = 0;
    for (const QObject* child : subMenu->children()) {
        const auto* entry = qobject_cast<const QWidget*>(child);
        if (entry && !entry->isHidden() && entry->property("menuIndex").isValid()) {
            entriesBottom = std::max(entriesBottom, entry->geometry().bottom());
        }
    }
    return position.y() > entriesBottom;
}

bool MenuHover::cameThroughMenuEntry(const QObject* container, QPoint position) {
    const auto* widget = qobject_cast<const QWidget*>(container);
    const QWidget* under = widget ? widget->childAt(position) : nullptr;
    for (const QWidget* w = under; w && w != widget; w = w->parentWidget()) {
        if (w->property("menuIndex").isValid()) {
            return true;
        }
    }
    return false;
}

bool MenuHover::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Leave && (watched == controls_.Fraregrou(11) || watched == controls_.Btn(59))) {
        // The chart-section row closes once the pointer has left both it and its menu entry.
        closeChartSectionsAway();
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::Leave && watched == &controls_) {
        // The pointer left the window's controls, most often for a window an entry opened, where
        // no move over this window comes to reset the menu: no entry stays lit.
        ReinitSurvolMenu(true);
        return QObject::eventFilter(watched, event);
    }
    if (type != QEvent::MouseMove && type != QEvent::Enter) {
        return QObject::eventFilter(watched, event);
    }
    const QVariant menuIndex = watched->property("menuIndex");
    if (menuIndex.isValid()) {
        Btn_MouseMove(menuIndex.toInt());
        return QObject::eventFilter(watched, event);
    }
    const QPoint position =
        type == QEvent::MouseMove ? static_cast<QMouseEvent*>(event)->position().toPoint() : QPoint();
    if (type == QEvent::MouseMove && cameThroughMenuEntry(watched, position)) {
        return QObject::eventFilter(watched, event); // the entry keeps its hover colours
    }
    const QWidget* band = controls_.toolBand();
    if (band && (watched == band || band->isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        // A docked tool panel resets the menu like a plain control: the sub-menu that opened
        // over it gives way, unless the pointer is on its way into it.
        closeChartSectionsAway();
        ReinitSurvolMenu(onWayToSubMenu());
        return QObject::eventFilter(watched, event);
    }
    for (int i : controls_.indexes(QStringLiteral("Label2"))) {
        if (watched == controls_.Label2(i)) {
            Label2_MouseMove(i);
            return QObject::eventFilter(watched, event);
        }
    }
    for (int i : controls_.indexes(QStringLiteral("LabFMS"))) {
        if (watched == controls_.LabFMS(i) && controls_.Label2(15)) {
            MainControlsWidget::setBackColor(controls_.Label2(15), 0xFFFFFF);
            return QObject::eventFilter(watched, event);
        }
    }
    for (int i : controls_.indexes(QStringLiteral("Fraregrou"))) {
        if (watched == controls_.Fraregrou(i)) {
            if (i == 2 || type != QEvent::MouseMove) {
                return QObject::eventFilter(watched, event);
            }
            ReinitSurvolMenu(!(i == 8 && inSubMenuRightPart(position)));
            return QObject::eventFilter(watched, event);
        }
    }
    if (type == QEvent::MouseMove && watched == &controls_) {
        closeChartSectionsAway();
        // The bare window: away from the sub-menu's left edge the menu resets.
        const QWidget* subMenu = controls_.Fraregrou(8);
        const int edge = subMenu->mapTo(&controls_, QPoint(0, 0)).x();
        if (std::abs(position.x() - edge) > 2) {
            ReinitSurvolMenu(onWayToSubMenu());
        }
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::MouseMove && watched == controls_.control(QStringLiteral("Frame6"))) {
        // The menu column: left of the entries the menu resets.
        auto* frame = static_cast<QWidget*>(watched);
        int entriesLeft = INT_MAX;
        for (int i : controls_.indexes(QStringLiteral("Btn"))) {
            QLabel* entry = controls_.Btn(i);
            if (frame->isAncestorOf(entry) && !entry->isHidden()) {
                entriesLeft = std::min(entriesLeft, entry->mapTo(frame, QPoint(0, 0)).x());
            }
        }
        if (position.x() < entriesLeft - 10) {
            ReinitSurvolMenu(onWayToSubMenu());
        }
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::MouseMove) {
        ReinitSurvolMenu(onWayToSubMenu()); // the plain-reset controls
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orb
