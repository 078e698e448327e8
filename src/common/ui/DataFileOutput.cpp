/*
 * Resolves a name inside the data folder, writes the bytes there, and on success records the path
 * in the session before the opener is called.
 */
#include "common/ui/DataFileOutput.h"

#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "platform/Dialogs.h"
#include "platform/OpenPage.h"

namespace orb {

// The returned function keeps a reference to `state`, which must outlive it; the data folder is
// read at each opening.
FileOpener desktopFileOpener(const SessionState& state) {
    return [&state](const QString& path) { openDataFile(path.toStdString(), state.dataFolder); };
}

bool writeDataFileAndOpen(SessionState& state, Dialogs& dialogs, const FileOpener& open, const std::string& fileName,
                          std::string_view bytes, bool quiet) {
    const std::filesystem::path file = dataFilePath(state.dataFolder, fileName);
    std::string error;
    if (!writeFileAtomically(file, bytes, &error)) {
        if (state.closing || quiet) {
            return false;
        }
        dialogs.information(QStringLiteral("Orbelins"), QStringLiteral("%1 n'a pas pu être écrit : %2")
                                                            .arg(QString::fromStdString(fileName), QString::fromStdString(error)));
        return false;
    }
    // Recorded even when closing or quiet, since the file was written all the same.
    state.createdFiles.insert(file);
    if (!state.closing && !quiet) {
        open(QString::fromStdString(file.string()));
    }
    return true;
}

} // namespace orb
