/*
 * Turns the current cycle's fleet-status file into an eWAS table: the file is found and read, its
 * kept records go to the table builder with two lookups into the aerodrome index, and the encoded
 * text goes to the shared write-and-open step. Both early exits come before that step, so they
 * write nothing. Problems met in single lines do not stop the export; they are told once the file
 * is written.
 */
#include "reports/ui/EwasExport.h"

#include "common/DataFiles.h"
#include "common/Windows1252.h"
#include "common/ui/QtText.h"
#include "fleetstatus/StatusFile.h"
#include "platform/Dialogs.h"
#include "reports/EwasTable.h"

namespace orb {

bool ExporteEWAS(SessionState& state, Dialogs& dialogs, const FileOpener& open, const AerodromeIndex& aerodromes) {
    const std::string& cycle = state.currentCycle;
    const auto statusPath = resolveDataFile(state.dataFolder, statusFileName(cycle));
    // Empty when there is no path and also when the reader refuses the file, so the path is tested
    // first below: the second message dereferences it.
    const std::optional<StatusFileIndex> read =
        statusPath ? StatusFileIndex::read(*statusPath) : std::nullopt;
    if (!statusPath) {
        dialogs.information(QStringLiteral("Orbelins"), QStringLiteral("Fichier absent."));
        return false;
    }
    if (!read || read->keptRecords().empty()) {
        // A status file without a record would give a table of its header alone.
        dialogs.information(QStringLiteral("Orbelins"), q(statusFileUnusableMessage(*statusPath)));
        return false;
    }
    const StatusFileIndex& status = *read;
    const AerodromeNameLookup nameOf = [&aerodromes](const std::string& icao) {
        const AerodromeRecord* record = aerodromes.find(icao);
        return record ? record->name : std::string();
    };
    const AerodromeNameLookup iataOf = [&aerodromes](const std::string& icao) {
        const AerodromeRecord* record = aerodromes.find(icao);
        return record ? record->iata : std::string();
    };
    if (!writeDataFileAndOpen(state, dialogs, open, ewasFileName(cycle),
                              encodeWindows1252(ewasTable(status.keptRecords(), nameOf, iataOf)))) {
        return false;
    }
    // The lines left out of the table, or read in part, are named.
    if (const std::string note = statusProblemsNote(statusFileName(cycle), status.problems());
        !note.empty()) {
        dialogs.information(QStringLiteral("Orbelins"), q(ewasFileName(cycle) + " écrit. " + note));
    }
    return true;
}

} // namespace orb
