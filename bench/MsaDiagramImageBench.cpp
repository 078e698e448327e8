// Every MSA diagram of the world sample drawn with QPainter into a picture of PicMSA's size
// (194 x 138 pixels), as the window does; the entries are decoded beforehand.
#include "MsaSample.h"
#include "charts/MsaDiagram.h"
#include "platform/QPainterCanvas.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MsaDiagramImage_World(benchmark::State& state) {
    const auto& entries = orb::bench::sampleMsaEntries();
    for (auto _ : state) {
        for (const orb::bench::MsaEntry& e : entries) {
            QImage image(194, 138, QImage::Format_RGB32);
            {
                orb::QPainterCanvas canvas(image);
                benchmark::DoNotOptimize(orb::TraceMSA(canvas, e.msa, true, e.variationText));
            }
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    state.counters["diagrams"] = static_cast<double>(entries.size());
    state.counters["per_diagram_us"] =
        benchmark::Counter(static_cast<double>(entries.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MsaDiagramImage_World)->Unit(benchmark::kMillisecond);

} // namespace
