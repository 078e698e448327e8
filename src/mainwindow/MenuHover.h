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
    // Whether the pointer is over the chart-section row, over its menu entry Btn(59) or between
    // them; the row is hidden when it is not.
    bool pointerNearChartSections() const;
    void closeChartSectionsAway();

    MainControlsWidget& controls_;
    std::function<bool()> chartViewerInstalled_;
};

} // namespace orb
