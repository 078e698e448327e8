#pragma once
// "eWAS" (Btn(54)): the fleet-status table of the current cycle for the weather-briefing tool,
// eWAS-<cycle>.csv in the data folder, opened with the desktop's program for CSV files.
#include "aerodromes/AerodromeFile.h"
#include "common/ui/DataFileOutput.h"
#include "session/SessionState.h"

namespace orb {

class Dialogs;

// ExporteEWAS. False (after a message) when the status file is missing or the table cannot be
// written; nothing is written then.
bool ExporteEWAS(SessionState& state, Dialogs& dialogs, const FileOpener& open, const AerodromeIndex& aerodromes);

} // namespace orb
