/*
 * Runs the exit's steps in a fixed order, reading the session state without changing it. The
 * settings are saved before the export files are offered, so the answer to that question has no
 * effect on them. The last two steps exclude each other through `companyNetwork`: non-zero may
 * start the update tool, zero may offer the downloaded program.
 */
#include "startup/ui/ExitSequence.h"

#include "platform/Companion.h"
#include "preferences/SavedOptions.h"
#include "startup/Shutdown.h"

#include "platform/OpenPage.h"

#include <QString>
#include <QUrl>

namespace orb {

void runExitSequence(const SessionState& state, Settings& settings, Dialogs& dialogs, const Clock& clock,
                     const std::function<void()>& closeSecondaryWindows) {
    if (showKelmoraNotice(clock.now(), state.companyDocumentsTag)) {
        dialogs.information(QStringLiteral("Orbelins"), QString::fromUtf8(kKelmoraNotice));
    }
    saveExitSettings(settings, state);
    // Question and deletion share one `cleanup`, so a yes deletes only files the question was
    // built from; with nothing to offer, no question is asked.
    if (const auto cleanup = exportFilesToOffer(state.dataFolder, state.createdFiles)) {
        if (dialogs.askListed(QStringLiteral("Attention"), exportQuestion(*cleanup))) {
            deleteExportFiles(*cleanup);
        }
    }
    // The caller may pass an empty function; calling one would throw std::bad_function_call.
    if (closeSecondaryWindows) {
        closeSecondaryWindows();
    }
    if (state.companyNetwork != 0) {
        const std::filesystem::path tool = settings.read("data", kUpdateToolKey);
        if (companionInstalled(tool)) {
            // A tool that is there but not started (someone else could have changed it) is named.
            const CompanionStart start =
                startCompanion("L'outil de mise à jour", tool, {QStringLiteral("ORBSOFT")}, state.dataFolder);
            if (!start.started) {
                dialogs.information(QStringLiteral("Orbelins"), QString::fromStdString(start.message));
            }
        }
    }
    // A new program version the web update accepted is opened only when the user says so.
    std::error_code ec;
    // The file is looked for again because it may have gone since the path was stored; a failed
    // check counts as absent and skips the question.
    if (state.companyNetwork == 0 && !state.downloadedProgram.empty() &&
        std::filesystem::is_regular_file(state.downloadedProgram, ec)) {
        const QString path = QString::fromStdString(state.downloadedProgram.string());
        const QString text = QStringLiteral("Une nouvelle version du programme a été téléchargée :\n%1\n\n"
                                            "L'ouvrir maintenant pour l'installer ?")
                                 .arg(path);
        if (dialogs.question(QStringLiteral("Mise à jour"), text)) {
            openDataFile(state.downloadedProgram, state.dataFolder);
            openFolder(state.dataFolder);
        }
    }
}

} // namespace orb
