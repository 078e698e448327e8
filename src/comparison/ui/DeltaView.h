#pragma once
// The two-column line view of the comparison window (panel FraDELTA): the rows LigneGX(i) and
// LigneDX(i), the line counts Label4(2) and Label4(3), the report's header labels, and the scroll
// buttons Command13(0) and Command13(1) with the hint Label15. It paints what
// comparison/LineView.h lays out.
#include "comparison/LineView.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace orb {

class DeltaView : public QObject {
    Q_OBJECT
public:
    // Builds the viewport and the panel inside `window`, with its top-left corner at (left, top)
    // in pixels, and the scroll controls right of it.
    DeltaView(QWidget* window, int left, int top);

    // Lays the two texts out (lines separated by CR LF); the approach field marks its R, P and H
    // lines the other side lacks.
    void show(const std::string& side0, const std::string& side1, bool approaches);
    void Command13_Click(int index);
    // While another panel takes the report area (`covered`), the view and its scroll controls
    // hide with it, so that none of them shows over that panel.
    void setCovered(bool covered);

    QWidget* panel() const { return panel_; }
    QLabel* label(const char* name) const;
    QLabel* row(bool left, int i) const;
    int rowCount() const { return static_cast<int>(left_.size()); }

private:
    void ensureRows(int count);
    void placePanel();

    QWidget* viewport_ = nullptr;
    QWidget* panel_ = nullptr;
    std::vector<QLabel*> left_;
    std::vector<QLabel*> right_;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    QLabel* hint_ = nullptr;
    LineViewScroll scroll_;
    bool covered_ = false;
};

} // namespace orb
