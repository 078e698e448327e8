#pragma once
// The cycle indicator, the cycle panel and the cycle switches: toggling to the other cycle,
// choosing a cycle of the folder, reloading the lists for it, forcing the next cycle.
#include "common/Clock.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"

#include <QObject>

namespace orb {

class ControlTree;

class CyclePanel : public QObject {
    Q_OBJECT
public:
    CyclePanel(ControlTree& controls, SessionState& state, Dialogs& dialogs, const Clock& clock,
               QObject* parent = nullptr);

    // Refreshes InfoCYC and the validity line from the cycle of the record on display (T(3)).
    void MajInfoCycle();

    void Btn7_Basculer();
    void Btn9_OpenPanel();
    void Btn10_Close();
    void List23_Click();
    void Btn26_Reliste();
    void Btn43_ForceNext();
    // Makes the next cycle current, first copying the current aerodrome file to the next cycle's
    // name when it is missing (after asking). Idempotent: once the next cycle is current, a new
    // call keeps it (true, nothing reloaded). False when the next cycle could not be made current.
    bool ForceCYCFUTUR();

signals:
    // Show the aerodrome on display again from the new current cycle's files.
    void reshowRequested();
    // Run the initialisation with the swap of the current and next cycles.
    void swapReloadRequested();
    // The cycle indicator was refreshed; the performance-list indicator follows it.
    void cycleInfoRefreshed();
    // The current cycle changed ("Voir", a cycle chosen in the list) and its aerodrome is shown.
    void cycleChanged();

private:
    void cycleChangeRefresh();

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    const Clock& clock_;
};

} // namespace orb
