#pragma once
// Writing one output file of a tool (runway tables, FMS lists, synthesis files, eWAS...) into the
// data folder: written whole or not at all, remembered among the files this run created, then
// opened for the user; a French message (and the old file kept) when it cannot be written.
#include "session/SessionState.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace orb {

class Dialogs;

using FileOpener = std::function<void(const QString& path)>;

// The desktop's default program for the file, through the one door to the desktop: only a plain
// file inside the data folder of `state` is handed over (openDataFile).
FileOpener desktopFileOpener(const SessionState& state);

// Writes `bytes` to `fileName` of the data folder and opens it; false (after a message) on failure.
// After "Quitter" (`state.closing`), or when `quiet` (the job writing it was stopped by a close), the
// file is written but neither opened nor any failure said.
bool writeDataFileAndOpen(SessionState& state, Dialogs& dialogs, const FileOpener& open, const std::string& fileName,
                          std::string_view bytes, bool quiet = false);

} // namespace orb
