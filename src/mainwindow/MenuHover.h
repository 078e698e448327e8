#pragma once
// The hover feedback of the menu labels, the sub-menu and the chart-section row that open under
// the mouse, and the small cosmetic handlers of the panels.
#include <QObject>

#include <functional>

namespace orb {

class MainControlsWidget;

class MenuHover : public QObject {
    Q_OBJECT
public:
    // `chartViewerInstalled` tells whether hovering "Kelmora" may open the chart-section row.
    MenuHover(MainControlsWidget& controls, std::function<bool()> chartViewerInstalled,
                   QObject* parent = nullptr);

    // Rest colours for every menu label (but 59 and 65); closes the sub-menu unless `keep` or
    // pinned.
    void ReinitSurvolMenu(bool keep);
    void Btn_MouseMove(int index);
    void Label2_MouseMove(int index);

signals:
    // The help label is under the mouse: the hover picture's countdown starts.
    void helpHovered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* widget);
    // Whether the pointer lies on the way from the menu entry `entry` to the pop-up it opened:
    // over either or inside the smallest convex shape holding both, so that a hand going from
    // one to the other on a slant stays on it.
    bool pointerBetween(const QWidget* entry, const QWidget* popUp) const;
    // The chart-section row is hidden once the pointer is off the way from Btn(59) to it.
    void closeChartSectionsAway();
    // Whether the pointer is on its way from ">>>>>" to the open sub-menu: the moves there do not
    // close it.
    bool onWayToSubMenu() const;
    // The sub-menu's right part, below its entries: a move there closes the sub-menu.
    bool inSubMenuRightPart(QPoint position) const;
    // A move that a container receives from the menu entry under the pointer, which has handled
    // it already.
    static bool cameThroughMenuEntry(const QObject* container, QPoint position);

    MainControlsWidget& controls_;
    std::function<bool()> chartViewerInstalled_;
};

} // namespace orb
