#pragma once
// A progress sink for benchmarks: shows nothing, never stops, never pauses.
#include "common/JobRunner.h"

namespace orb::bench {

struct NoProgress final : ProgressSink {
    void progress(int) override {}
    bool stopRequested() override { return false; }
    void waitWhilePaused() override {}
};

} // namespace orb::bench
