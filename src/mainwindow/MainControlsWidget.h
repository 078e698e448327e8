#pragma once
// The main window's controls, built, named and placed: the search column, the aerodrome header
// and menu, the work area with its sections, the status area with the runway chart, the pop-up
// panels and the tool band. Panels find the controls through ControlTree; behaviour lives
// elsewhere.
#include "common/ui/ControlTree.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <vector>

namespace orb {

// Pop-up panels are not in the layouts: each lies over an area of the window (the work area under
// the aerodrome header, the runway chart, the aerodrome lists...) and is placed there, in front,
// whenever it is shown and again after every layout pass that moves or sizes its area; showing one
// panel at a time never overlaps two.
// The tool panels (radius search, route tools, corridor, preferences, cycles, exports...) have a
// band of their own at the right of the work area instead: the band shows while one of them is
// open and stacks those open, so that no tool panel lies over a section, the chart or another
// tool panel. Its width follows the sections: it takes the room they leave at the window's size,
// up to what its panels ask for, and each panel is laid out to fit its narrowest width; the
// window never grows for it. The pinned sub-menu keeps its room at the top of the band in the
// same way. The menus that open under the mouse (the sub-menu not pinned, the chart-section row)
// open over the sections' top right corner, beside the band, never over a tool panel; a tool
// panel opening closes them.
class MainControlsWidget : public ControlTree {
    Q_OBJECT
  public:
    // The band's narrowest width: every docked panel is laid out to fit it beside the band's
    // scroll bar, and the sections leave at least this much room in a window 1600 pixels wide.
    static constexpr int kToolBandWidth = 360;

    explicit MainControlsWidget(QWidget* parent = nullptr);

    // The band of the tool panels (shown while one of them or the pinned sub-menu is open).
    QWidget* toolBand() const { return toolBand_; }

  signals:
    // A left press on an enabled menu label Btn(index).
    void btnClicked(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The panel of `control` goes right above the panel of `reading` in the band, and the band
    // scrolls to show both controls (`reading` whole first when they do not fit together).
    void showTogether(QWidget* control, QWidget* reading) override;

  private:
    // Where a pop-up panel lies over its area.
    enum class Placement { Fill, TopLeft, TopRight, BottomRight, Centre, LeftStrip };
    struct Overlay {
        QPointer<QWidget> panel;
        QPointer<QWidget> area;
        Placement placement;
    };

    // A control's name and, for an element of a control array, its index.
    struct Id {
        Id(const char* n) : name(QString::fromLatin1(n)) {}
        Id(const char* n, int i) : name(QString::fromLatin1(n)), index(i) {}
        QString name;
        int index = -1;
    };

    // Control factories: each names, registers and parents the control.
    QLabel* label(QWidget* parent, const Id& id, const QString& text = {}, const QString& tip = {});
    QLabel* picture(QWidget* parent, const Id& id, const QString& tip = {});
    QLineEdit* textBox(QWidget* parent, const Id& id, const QString& text = {}, const QString& tip = {});
    QPlainTextEdit* textLines(QWidget* parent, const Id& id, const QString& text = {});
    QListWidget* listBox(QWidget* parent, const Id& id, bool sorted = false);
    QCheckBox* checkBox(QWidget* parent, const Id& id, const QString& caption = {}, const QString& tip = {});
    QRadioButton* option(QWidget* parent, const Id& id, const QString& caption = {});
    QPushButton* command(QWidget* parent, const Id& id, const QString& caption = {});
    QGroupBox* panel(QWidget* parent, const Id& id, const QString& title = {});
    QWidget* add(QWidget* widget, const Id& id);
    // Marks a control as hidden at design; applied once the layouts are built.
    template <class W> W* hidden(W* widget) {
        designHidden_.push_back(widget);
        return widget;
    }
    // Lays `panel` over `area` instead of in a layout; `panel` must be a child of an ancestor of
    // `area` (or of `area` itself).
    void overlay(QWidget* panel, QWidget* area, Placement placement);
    void place(const Overlay& overlay);
    // Where the chart-section row goes, placed at `row` in `bounds`, when the sub-menu is open.
    QRect besideTheSubMenu(QRect row, const QRect& bounds) const;
    // How a docked panel takes the band's height: its own height at the top, or the height the
    // other open panels leave (its lists grow).
    enum class Docked { AtTop, TakesHeight };
    // Lays `panel` in the tool band, under the panels docked before it.
    void dock(QWidget* panel, Docked height = Docked::AtTop);
    // Shows the band while a docked panel or the pinned sub-menu is open, as wide as the widest
    // of them within the room the sections leave, and hides it otherwise.
    void updateToolBand();
    bool isDocked(const QObject* widget) const;
    // The docked panel holding `widget`, or nullptr.
    QWidget* dockedPanelOf(QWidget* widget) const;
    // `panel` back at its own place in the band, after another panel's job moved it.
    void dockAtItsPlace(QWidget* panel);
    // The sub-menu is open and pinned ("Masquer" shown).
    bool subMenuPinned() const;
    // Places every open overlay again once the pending layouts have run.
    void placeOverlaysLater();

    // The menu labels of one container, in index order, created with `parent`; only those of
    // `only` when it is not empty (for a container whose labels lie in several places).
    QList<QLabel*> menuLabels(const QString& container, QWidget* parent, const QList<int>& only = {});
    void checkAllMenuLabelsBuilt() const;

    // Builders, one per area of the window (MainControlsWidget.cpp and MainControls*.cpp).
    QWidget* buildSearchColumn();                     // MainControlsAerodromeArea.cpp
    QWidget* buildWorkArea();                         // MainControlsAerodromeArea.cpp
    QWidget* buildStatusArea();                       // MainControlsAerodromeArea.cpp
    void buildAerodromePopups(QWidget* workArea);     // MainControlsAerodromeArea.cpp
    QWidget* buildHeaderAndMenu();                    // MainControlsMenu.cpp
    void buildMenuPopups(QWidget* workArea);          // MainControlsMenu.cpp
    void buildToolPanels(QWidget* workArea);          // MainControlsToolPanels.cpp
    void buildRoutePanels(QWidget* workArea);         // MainControlsToolPanels.cpp
    void buildOptionPanels(QWidget* workArea);        // MainControlsToolPanels.cpp
    void buildWebPanel(QWidget* mainArea);            // MainControlsToolPanels.cpp

    std::vector<QWidget*> designHidden_;
    std::vector<Overlay> overlays_;
    QWidget* toolBand_ = nullptr;       // the band at the right of the work area
    QWidget* sectionsArea_ = nullptr;   // the aerodrome sections, at the band's left
    QWidget* subMenuPlace_ = nullptr;   // the room of the pinned sub-menu, at the band's top
    QScrollArea* toolScroll_ = nullptr; // the docked panels, scrolled when they outgrow the band
    QVBoxLayout* toolStack_ = nullptr;
    bool updatingBand_ = false;
    bool bandDue_ = false; // panels opened or closed while the window was hidden
    bool placingPending_ = false;
    bool rowBesideSubMenu_ = false; // the chart-section row opened with the sub-menu open
    QPointer<QWidget> movedPanel_;  // a docked panel shown beside another one, away from its place
    std::vector<QPointer<QWidget>> docked_;
};

} // namespace orb
