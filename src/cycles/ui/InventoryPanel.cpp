/*
 * Fills the inventory panel from the session's data folder and cycles, then shows it.
 * AgeFichiersData writes the ages, has the grid filled and brings the panel to the front;
 * refreshShown repeats this with the tool path kept from the last filling, so it needs no
 * argument.
 */
#include "cycles/ui/InventoryPanel.h"

#include "common/ui/ControlTree.h"
#include "cycles/DataInventory.h"

#include <QPlainTextEdit>

namespace orb {

InventoryPanel::InventoryPanel(ControlTree& controls, const SessionState& state, const Clock& clock,
                               QObject* parent)
    : QObject(parent), controls_(controls), state_(state), clock_(clock) {}

void InventoryPanel::AgeFichiersData(const std::filesystem::path& updateTool) {
    // refreshShown passes this very member, so the assignment may be from the path to itself,
    // which leaves it unchanged.
    updateTool_ = updateTool;
    const std::string ages = orb::AgeFichiersData(state_.dataFolder, state_.currentCycle, clock_.now(), updateTool);
    if (auto* text = controls_.element<QPlainTextEdit>(QStringLiteral("Text4"), 5)) {
        text->setPlainText(QString::fromStdString(ages).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    EtatFichiersCycles();
    QGroupBox* panel = controls_.Fraregrou(5);
    panel->show();
    panel->raise();
}

void InventoryPanel::EtatFichiersCycles() {
    const std::array<std::string, 3> cycles{state_.previousCycle, state_.currentCycle, state_.nextCycle};
    for (int k = 0; k < 3; ++k) {
        if (auto* header = controls_.element<QLabel>(QStringLiteral("LabTEST"), k)) {
            header->setText(QString::fromStdString(cycles[static_cast<std::size_t>(k)]));
        }
    }
    const auto grid = orb::EtatFichiersCycles(state_.dataFolder, cycles);
    for (std::size_t r = 0; r < grid.size(); ++r) {
        for (std::size_t k = 0; k < 3; ++k) {
            // The grid shares one index range with the headers, which take 0 to 2. Row 0 therefore
            // starts at 3 and the seventh row ends at 23: r = 6, k = 2 gives 3 * 7 + 2.
            auto* cell = controls_.element<QLabel>(QStringLiteral("LabTEST"), static_cast<int>(3 * (r + 1) + k));
            if (!cell) {
                continue;
            }
            cell->setText(QString::fromStdString(grid[r][k].caption));
            // As Windows colours, 65280 is green for a file that is there and 255 is red for one
            // that is not.
            ControlTree::setBackColor(cell, grid[r][k].present ? 65280 : 255);
            cell->show();
        }
    }
}

void InventoryPanel::refreshShown() {
    // isHidden tells whether the panel itself was hidden, whatever the state of its parents, so a
    // panel left open in a window not on screen is still refreshed.
    if (!controls_.Fraregrou(5)->isHidden()) {
        AgeFichiersData(updateTool_);
    }
}

void InventoryPanel::close() { controls_.Fraregrou(5)->hide(); }

} // namespace orb
