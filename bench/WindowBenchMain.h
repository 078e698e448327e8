#pragma once
// What a window benchmark keeps for the whole program (a window, its data folder) must go while
// the application still exists: a static destroyed after main returned would outlive it.
#include <functional>

namespace orb::bench {

// Runs `release` once the benchmarks ended, before the application goes (last registered first).
void releaseBeforeTheApplication(std::function<void()> release);

} // namespace orb::bench
