#pragma once
// The exit of the program, run once as the main window closes: the configuration notice, the
// settings saved, the export files of this run offered for deletion, the update tool started.
#include "common/Clock.h"
#include "common/Settings.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"

#include <functional>

namespace orb {

// Form_Unload. `closeSecondaryWindows` closes the windows the main window opened (glossary,
// country browser, list tool) after the settings are saved and before the update tool starts.
void runExitSequence(const SessionState& state, Settings& settings, Dialogs& dialogs, const Clock& clock,
                     const std::function<void()>& closeSecondaryWindows);

} // namespace orb
