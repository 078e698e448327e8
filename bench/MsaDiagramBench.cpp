// Every MSA diagram of the world sample drawn on the recording canvas (the drawing's own cost,
// without pixels); the entries are decoded beforehand.
#include "MsaSample.h"
#include "charts/MsaDiagram.h"
#include "charts/RecordingCanvas.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MsaDiagram_World(benchmark::State& state) {
    const auto& entries = orb::bench::sampleMsaEntries();
    for (auto _ : state) {
        for (const orb::bench::MsaEntry& e : entries) {
            orb::RecordingCanvas canvas(orb::kMsaDiagramWidthTw, orb::kMsaDiagramHeightTw);
            benchmark::DoNotOptimize(orb::TraceMSA(canvas, e.msa, true, e.variationText));
            benchmark::DoNotOptimize(canvas.items().data());
        }
    }
    state.counters["diagrams"] = static_cast<double>(entries.size());
    state.counters["per_diagram_us"] =
        benchmark::Counter(static_cast<double>(entries.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MsaDiagram_World)->Unit(benchmark::kMillisecond);

} // namespace
