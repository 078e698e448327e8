#pragma once
// The data-file inventory panel "Tests": ages of the current cycle's and fixed-name files and the
// presence grid of the per-cycle files of the previous, current and next cycles.
#include "common/Clock.h"
#include "session/SessionState.h"

#include <QObject>

namespace orb {

class ControlTree;

class InventoryPanel : public QObject {
    Q_OBJECT
public:
    InventoryPanel(ControlTree& controls, const SessionState& state, const Clock& clock,
                   QObject* parent = nullptr);

    // Fills and shows the panel; `updateTool` is the configured company update tool.
    void AgeFichiersData(const std::filesystem::path& updateTool);
    // Fills the panel again for the cycle in use when it is shown.
    void refreshShown();
    void close();

private:
    void EtatFichiersCycles();

    ControlTree& controls_;
    const SessionState& state_;
    const Clock& clock_;
    std::filesystem::path updateTool_; // as the last filling was given it
};

} // namespace orb
