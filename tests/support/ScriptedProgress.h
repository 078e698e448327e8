#pragma once
// A progress sink for job tests: stops when asked for the `stopAt`-th time (never with 0) and
// keeps the percentages it was given.
#include "common/JobRunner.h"

#include <cstddef>
#include <vector>

namespace orb::test {

struct ScriptedProgress : ProgressSink {
    std::size_t stopAt = 0;
    std::size_t asked = 0;
    std::vector<int> percents;
    void progress(int percent) override { percents.push_back(percent); }
    bool stopRequested() override { return stopAt != 0 && ++asked >= stopAt; }
    void waitWhilePaused() override {}
};

} // namespace orb::test
