#pragma once
// A progress sink for benchmarks (shows nothing, never stops, never pauses), and the pool runs
// timed through it.
#include "common/JobRunner.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace orb::bench {

struct NoProgress final : ProgressSink {
    void progress(int) override {}
    bool stopRequested() override { return false; }
    void waitWhilePaused() override {}
};

// Times `sizeOf` over every index below `count` on the job runner's pool, as the walks run, with
// the benchmark's argument as the number of workers (0: one per core). `sizeOf` gives the size of
// what it made, kept so that the work is not optimised away.
inline void timeOnPool(benchmark::State& state, std::size_t count,
                       const std::function<long long(std::size_t)>& sizeOf) {
    std::vector<long long> sizes(count);
    NoProgress sink;
    for (auto _ : state) {
        JobRunner().runInParallel(
            count, [&](std::size_t i) { sizes[i] = sizeOf(i); }, [](std::size_t) {}, sink,
            static_cast<unsigned>(state.range(0)));
        benchmark::DoNotOptimize(sizes.data());
    }
}

} // namespace orb::bench
