#pragma once
// The user's options as the settings keep them between runs: read at start-up and at each
// initialisation of a cycle, written at the exit.
#include "common/Settings.h"
#include "session/SessionState.h"

namespace orb {

// Reads the options of the lists and displays from the settings; a key whose text is not a
// number leaves its option as it was. True when a category other than the runway filter is left
// out (the count turns orange). When no category at all is kept, every one is kept.
bool readInitialisationSettings(const Settings& settings, Options& options);

// The options restored at start-up (before the initialisation).
void readStartupSettings(const Settings& settings, Options& options, bool companyNetwork);
// The one of them that depends on the company network (opening the KML files written), read again
// when the network's answer comes after the others.
void readNetworkOptions(const Settings& settings, Options& options, bool companyNetwork);

// Writes what the exit saves.
void saveExitSettings(Settings& settings, const SessionState& state);

} // namespace orb
