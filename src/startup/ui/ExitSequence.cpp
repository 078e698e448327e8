#include "startup/ui/ExitSequence.h"

#include "platform/Companion.h"
#include "preferences/SavedOptions.h"
#include "startup/Shutdown.h"

#include <QString>

namespace orb {

void runExitSequence(const SessionState& state, Settings& settings, Dialogs& dialogs, const Clock& clock,
                     const std::function<void()>& closeSecondaryWindows) {
    if (showKelmoraNotice(clock.now(), state.companyDocumentsTag)) {
        dialogs.information(QStringLiteral("Orbelins"), QString::fromUtf8(kKelmoraNotice));
    }
    saveExitSettings(settings, state);
    if (const auto cleanup = exportFilesToOffer(state.dataFolder, state.createdFiles)) {
        if (dialogs.question(QStringLiteral("Attention"), QString::fromStdString(exportQuestion(*cleanup)))) {
            deleteExportFiles(*cleanup);
        }
    }
    if (closeSecondaryWindows) {
        closeSecondaryWindows();
    }
    if (state.companyNetwork != 0) {
        const std::filesystem::path tool = settings.read("data", kUpdateToolKey);
        if (companionInstalled(tool)) {
            startCompanion("L'outil de mise à jour", tool, {QStringLiteral("ORBSOFT")}, state.dataFolder);
        }
    }
    // A newly downloaded program version (updates subsystem) would be opened here.
}

} // namespace orb
