#include "reports/ui/EwasExport.h"

#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "fleetstatus/StatusFile.h"
#include "platform/Dialogs.h"
#include "reports/EwasTable.h"

namespace orb {

bool ExporteEWAS(SessionState& state, Dialogs& dialogs, const FileOpener& open, const AerodromeIndex& aerodromes) {
    const std::string& cycle = state.currentCycle;
    const auto statusPath = resolveDataFile(state.dataFolder, statusFileName(cycle));
    const auto lines = statusPath ? readStatusRecordLines(*statusPath) : std::nullopt;
    if (!lines) {
        dialogs.information(QStringLiteral("Orbelins"), QStringLiteral("Fichier absent."));
        return false;
    }
    const AerodromeNameLookup nameOf = [&aerodromes](const std::string& icao) {
        const AerodromeRecord* record = aerodromes.find(icao);
        return record ? record->name : std::string();
    };
    return writeDataFileAndOpen(state, dialogs, open, ewasFileName(cycle),
                                encodeWindows1252(ewasTable(*lines, nameOf)));
}

} // namespace orb
