/*
 * Paints the fleet-status panel of the window from one StatusPanelView and holds no state of its
 * own. Controls are looked up by array and index, and one that is absent is skipped.
 * paintStatusPanel writes texts, colours and visibility, then hands over to placeStatusPanelItems
 * for the positions. That second step depends only on the view and the chart's present size, so it
 * can be run alone after a resize. The "RCF"/"ERA" boxes have to be cleared before the fleet loop,
 * which fills only those that have a text.
 */
#include "fleetstatus/ui/StatusPanelMirror.h"

#include "common/Twips.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/QtText.h"
#include "fleetstatus/StatusPanel.h"

#include <algorithm>
#include <iterator>

namespace orb {
namespace {

// A fleet label in view: the labels that only hold values never are, with their boxes and study
// labels; nor is the 744's FMS cell.
bool fleetShown(const StatusPanelView& view, std::size_t i) {
    return view.fleets[i].shown && fleetLabelInView(i);
}
constexpr std::size_t kFms744 = 4;

// The fleet each FMS cell speaks for, named in its tooltip.
const char* const kFmsFleets[] = {"772", "777", "77W", "318-321", "744", "330/340", "787", "350", "220"};

// The fleet name comes first, then the cell's own text if there is one: cell 2 gives "77W", or
// "77W : text". An index past the table would give an empty name, not a read out of bounds.
QString fmsToolTip(std::size_t i, const std::string& toolTip) {
    const QString fleet = QString::fromLatin1(i < std::size(kFmsFleets) ? kFmsFleets[i] : "");
    return toolTip.empty() ? fleet : fleet + QStringLiteral(" : ") + q(toolTip);
}

// Leaves visibility alone; callers decide it afterwards, since fleet, FMS and study labels each
// follow another rule.
void paintLabel(QLabel* label, const StatusLabel& value) {
    if (!label) {
        return;
    }
    ControlTree::setBackColor(label, value.backColour);
    ControlTree::setForeColor(label, value.textColour);
    label->setText(q(value.caption));
    label->setToolTip(q(value.toolTip));
}

// Sets only visibility and background. A badge whose text or text colour varies gets it from the
// caller.
void paintBadge(QLabel* badge, const StatusMark& mark) {
    if (!badge) {
        return;
    }
    badge->setVisible(mark.shown);
    ControlTree::setBackColor(badge, mark.colour);
}

// A badge at `leftTwips` of the frame's container, on the first line.
void place(QLabel* badge, int leftTwips, int top = 1) {
    if (badge) {
        // Only the left is in twips; the top is already in pixels and goes through unconverted.
        badge->move(twipsToPixels(leftTwips), top);
    }
}

// The offsets in the layout count from frameLeft, so with frameLeft 300 and etopsLeft 600 the
// badge stands at 900 twips.
void layOut(ControlTree& controls, const BadgeLayout& layout) {
    const int frame = layout.frameLeft;
    place(controls.Label30(6), frame + layout.oxygenLeft);
    place(controls.Label30(4), frame + layout.recoLeft);
    place(controls.Label30(2), frame + layout.etopsLeft);
    place(controls.Label30(3), frame + layout.ppvLeft);
    place(controls.Label30(5), frame + layout.docLeft);
    place(controls.Image5(9), frame + layout.starLeft);
    // The second line ("EAM", "P5") keeps its place at the right of the row.
    const int lineEnd = frame + layout.rowEnd;
    // Both places are measured back from the end of the row: with frameLeft 200 and rowEnd 5000,
    // lineEnd is 5200 and the two badges stand at 3970 and 4585 twips.
    place(controls.Label30(0), lineEnd - 1230, 20);
    place(controls.Label30(1), lineEnd - 615, 20);
}

// The colour is written even for a hidden label, but the position only for one that is shown over
// an existing chart.
void placeAmmLabel(QLabel* label, const AmmLabel& amm, const QWidget* chart) {
    if (!label) {
        return;
    }
    label->setVisible(amm.shown);
    ControlTree::setBackColor(label, amm.colour);
    if (amm.shown && chart) {
        // Design place: left 4515 and the top given, on a chart 5460 by 5025 twips; kept at the
        // same distance from the lower right corner of the chart shown.
        // A label wider than the design's 900 twips stays whole inside the chart.
        const int left = std::min(chart->width() - twipsToPixels(5460 - 4515), chart->width() - label->width());
        // The left edge normally lies 945 twips (5460 - 4515) from the chart's right edge; the min
        // moves it further left only for a wider label. A topTwips of 4000 puts the top 1025 twips
        // above the chart's lower edge.
        label->move(left, chart->height() - twipsToPixels(5025 - amm.topTwips));
        label->raise();
    }
}

} // namespace

void clearEraRcfBoxes(ControlTree& controls) {
    for (int i : controls.indexes(QStringLiteral("TERA"))) {
        if (QLineEdit* box = controls.element<QLineEdit>(QStringLiteral("TERA"), i)) {
            box->hide();
            box->clear();
        }
    }
}

void paintStatusPanel(ControlTree& controls, const StatusPanelView& view) {
    clearEraRcfBoxes(controls);
    for (std::size_t i = 0; i < kFleetLabelCount; ++i) {
        const int index = static_cast<int>(i);
        QLabel* label = controls.labAvion(index);
        paintLabel(label, view.fleets[i]);
        if (label) {
            // Written after paintLabel and tested again for the box below, so a box is never
            // visible without its fleet label.
            label->setVisible(fleetShown(view, i));
        }
        QLineEdit* box = controls.element<QLineEdit>(QStringLiteral("TERA"), index);
        // A box without text needs nothing here: clearEraRcfBoxes has already hidden and emptied
        // it.
        if (box && !view.eraRcf[i].empty()) {
            fillLineEdit(box, q(view.eraRcf[i]));
            ControlTree::setBackColor(box, view.fleets[i].backColour);
            box->setVisible(label && fleetShown(view, i));
            box->raise();
        }
    }
    for (std::size_t i = 0; i < kFmsLabelCount; ++i) {
        QLabel* label = controls.LabFMS(static_cast<int>(i));
        paintLabel(label, view.fms[i]);
        if (label) {
            // Replaces the tooltip paintLabel has just written, which lacks the fleet's name.
            label->setToolTip(fmsToolTip(i, view.fms[i].toolTip));
            // A cell with keepsVisibility stays shown or hidden as it was before this paint,
            // although its text and colours are new. For the others, cell 4 is hidden whatever the
            // view says.
            if (!view.fms[i].keepsVisibility) {
                label->setVisible(view.fms[i].shown && i != kFms744);
            }
        }
    }
    if (QLabel* caption = controls.Label2(25)) {
        caption->setText(QStringLiteral("Statut:"));
        caption->setVisible(view.statusCaptionShown);
    }
    if (QLabel* caption = controls.Label2(13)) {
        caption->setText(QStringLiteral("FMS:"));
    }

    if (QLabel* infrastructure = controls.Label30(3)) {
        infrastructure->setText(q(view.infrastructure));
        infrastructure->setToolTip(q(view.levelName));
        ControlTree::setBackColor(infrastructure, view.ppvColour);
        ControlTree::setForeColor(infrastructure, view.infrastructureTextColour);
        // This badge has no shown flag in use here: it is made visible on every paint.
        infrastructure->show();
    }
    paintBadge(controls.Label30(0), view.docOnBoard);
    paintBadge(controls.Label30(1), view.terminalCharts);
    paintBadge(controls.Label30(2), view.etops);
    paintBadge(controls.Label30(4), view.reco);
    if (QLabel* reco = controls.Label30(4)) {
        // paintBadge does not write text, so the letter is set here, even while the badge is
        // hidden.
        reco->setText(q(view.reconnaissance));
    }
    paintBadge(controls.Label30(6), view.oxygen);
    if (QLabel* oxygen = controls.Label30(6)) {
        ControlTree::setForeColor(oxygen, statuscolour::kWhite);
    }
    if (QLabel* star = controls.Image5(9)) {
        star->setVisible(view.oneStar);
    }

    if (QLineEdit* radius = controls.T(14)) {
        fillLineEdit(radius, q(view.radiusText));
        radius->setVisible(view.radiusShown);
    }
    if (QLabel* caption = controls.Label2(32)) {
        caption->setVisible(view.radiusShown);
    }
    if (QLabel* studies = controls.Btn(55)) {
        studies->setVisible(view.studiesShown);
    }
    for (int i = 0; i < 2; ++i) {
        if (QGroupBox* frame = controls.FraZQ(i)) {
            frame->setVisible(view.framesShown);
        }
    }
    for (std::size_t i = 0; i < kFleetLabelCount; ++i) {
        if (QLabel* study = controls.LabIGO(static_cast<int>(i))) {
            paintLabel(study, view.studyRow[i]);
            // The caption paintLabel wrote is removed again: a study label speaks only through its
            // colour and tooltip.
            study->setText({});
            study->setVisible(view.studyRowShown && fleetShown(view, i));
        }
    }
    if (QLabel* caption = controls.Label2(42)) {
        caption->setVisible(view.studyRowShown);
    }
    const SecurityIcons icons = securityIconsOf(view);
    if (QLabel* red = controls.Image5(4)) {
        red->setVisible(icons.red); // beside the orange icon for a code listed both ways
    }
    if (QLabel* orange = controls.Image5(5)) {
        orange->setVisible(icons.orange);
    }
    // The same placement as after a resize, so a repaint and a resize put the items in the same
    // places.
    placeStatusPanelItems(controls, view);
}

// The AMM labels get their visibility and colour here as well as their place; paintStatusPanel
// does not touch them otherwise.
void placeStatusPanelItems(ControlTree& controls, const StatusPanelView& view) {
    const QWidget* chart = controls.Carte();
    // The badge row is laid out anew for the chart's width in twips. Without a chart, or while its
    // width is still 0, the layout stored in the view serves instead.
    layOut(controls, chart && chart->width() > 0 ? layOutBadges(view, pixelsToTwips(chart->width())) : view.badges);
    for (std::size_t i = 0; i < kAmmLabelCount; ++i) {
        placeAmmLabel(controls.element<QLabel>(QStringLiteral("Label108"), static_cast<int>(i)), view.amm[i], chart);
    }
}

} // namespace orb
