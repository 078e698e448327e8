#pragma once
// A short wait inside a long job on the user-interface thread.

namespace orb {

// Waits `seconds` whole seconds (negative counts as 0) on the steady clock, so a wait across
// midnight or a change of the wall clock still ends, then lets pending window events run once.
void Pause(int seconds);

} // namespace orb
