#include "cycles/ui/CyclePanel.h"

#include "aerodromes/AerodromeFile.h"
#include "aerodromes/CycleFiles.h"
#include "common/Airac.h"
#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/ui/ControlTree.h"
#include "common/ui/ListClicks.h"
#include "common/ui/QtText.h"
#include "cycles/ComparedCycles.h"
#include "cycles/CycleIndicator.h"
#include "session/FmsContentInUse.h"

namespace orb {
CyclePanel::CyclePanel(ControlTree& controls, SessionState& state, Dialogs& dialogs, const Clock& clock,
                       QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), clock_(clock) {
    if (auto* list = controls_.List23()) {
        connectListHandlers(list, this, {.click = [this] { List23_Click(); }});
    }
}

void CyclePanel::MajInfoCycle() {
    const CycleIndicator indicator = orb::MajInfoCycle(state_.shownRecordCycle, clock_.now());
    if (auto* info = controls_.InfoCYC()) {
        info->setText(q(indicator.caption));
        info->setToolTip(q(indicator.toolTip));
        ControlTree::setForeColor(info, indicator.colour);
    }
    if (auto* line = controls_.Label2(39)) {
        line->setText(q(indicator.validityLine));
        ControlTree::setForeColor(line, indicator.colour);
    }
    auto* mapPanel = controls_.Fraregrou(27);
    if (mapPanel && !mapPanel->isHidden() && controls_.Label21(20)) {
        controls_.Label21(20)->setText(q(state_.shownRecordCycle));
    }
    emit cycleInfoRefreshed();
}

void CyclePanel::cycleChangeRefresh() {
    followCycleWithFmsContent(state_, state_.currentCycle);
    emit reshowRequested();
    MajInfoCycle();
    emit cycleChanged();
}

void CyclePanel::Btn7_Basculer() {
    const std::string other = state_.otherCycle;
    if (!isCycleCode(other)) {
        return;
    }
    state_.otherCycle = state_.currentCycle;
    state_.currentCycle = other;
    controls_.Btn(7)->setText(QStringLiteral("Voir %1").arg(q(state_.otherCycle)));
    cycleChangeRefresh();
    if (auto* frame = controls_.frame(QStringLiteral("Frame6"))) {
        frame->show();
    }
}

void CyclePanel::Btn9_OpenPanel() {
    if (auto* other = controls_.Label35(1)) {
        other->setText(q(state_.otherCycle));
    }
    if (auto* current = controls_.Label35(0)) {
        current->setText(q(state_.currentCycle));
    }
    QGroupBox* panel = controls_.Fraregrou(22);
    const bool open = panel->isHidden();
    panel->setVisible(open);
    if (open && controls_.List23()->count() == 0) {
        for (const std::string& cycle : cyclesWithAerodromeFile(state_.dataFolder)) {
            controls_.List23()->addItem(q(cycle));
        }
    }
}

void CyclePanel::Btn10_Close() {
    controls_.Fraregrou(22)->hide();
    controls_.Btn(26)->hide();
}

void CyclePanel::List23_Click() {
    const QListWidgetItem* item = controls_.List23()->currentItem();
    if (!item || !isCycleCode(item->text().toStdString())) {
        return;
    }
    state_.currentCycle = item->text().toStdString();
    // The switch goes to another cycle than the one chosen: once the cycle it named is chosen
    // here, it names the cycle beside it (which may be the cycle left).
    if (state_.otherCycle == state_.currentCycle) {
        state_.otherCycle = cycleBeside(state_.dataFolder, state_.currentCycle);
        controls_.Btn(7)->setText(state_.otherCycle.empty() ? QString() : QStringLiteral("Voir %1").arg(q(state_.otherCycle)));
    }
    cycleChangeRefresh();
    if (auto* frame = controls_.frame(QStringLiteral("Frame6"))) {
        frame->show();
    }
    controls_.Btn(26)->show();
}

void CyclePanel::Btn26_Reliste() {
    const QListWidgetItem* item = controls_.List23()->currentItem();
    if (!item || !isCycleCode(item->text().toStdString())) {
        return;
    }
    // The swap makes the chosen cycle current and the cycle of the lists in force the next one, so
    // that "Voir" and "Force NEXT" lead back to it rather than to the chosen cycle again. Chosen
    // twice, the next cycle stays what it was.
    const std::string chosen = item->text().toStdString();
    if (state_.listsCycle != chosen) {
        state_.currentCycle = state_.listsCycle;
    } else {
        state_.currentCycle = state_.nextCycle;
    }
    state_.nextCycle = chosen;
    emit swapReloadRequested();
}

void CyclePanel::Btn43_ForceNext() {
    ForceCYCFUTUR();
    Btn10_Close();
}

bool CyclePanel::ForceCYCFUTUR() {
    if (!isCycleCode(state_.nextCycle) || !isCycleCode(state_.currentCycle)) {
        return false;
    }
    // Forced before in this session, the "next" code holds the older cycle: the newer one is
    // already current, and switching again would bring the older one back.
    const auto nextStart = cycleStartDate(state_.nextCycle);
    const auto currentStart = cycleStartDate(state_.currentCycle);
    if (nextStart && currentStart && *nextStart < *currentStart) {
        return true;
    }
    const std::filesystem::path next = state_.dataFolder / aerodromeFileName(state_.nextCycle);
    if (!FileExiste(next)) {
        if (!dialogs_.question(QStringLiteral("Orbelins"), QStringLiteral("Le fichier n'existe pas, copier l'actuel ?"))) {
            return false;
        }
        const auto current = resolveDataFile(state_.dataFolder, aerodromeFileName(state_.currentCycle));
        const auto bytes = current ? readFileBytes(*current) : std::nullopt;
        // The file that failed is named: the one read, or the one written and why.
        std::string failure;
        if (!bytes) {
            const auto read = current.value_or(state_.dataFolder / aerodromeFileName(state_.currentCycle));
            failure = "Le fichier " + read.string() + " n'a pas pu être lu.";
        } else if (std::string error; !writeFileAtomically(next, *bytes, &error)) {
            failure = "Le fichier " + next.string() + " n'a pas pu être écrit : " + error + ".";
        }
        if (!failure.empty()) {
            dialogs_.information(QStringLiteral("Orbelins"),
                                 QStringLiteral("La copie du fichier du cycle %1 a échoué, le cycle %2 reste en "
                                                "vigueur.\n%3")
                                     .arg(q(state_.currentCycle), q(state_.currentCycle), q(failure)));
            return false;
        }
    }
    emit swapReloadRequested();
    return true;
}

} // namespace orb
