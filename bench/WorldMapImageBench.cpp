// The world maps drawn with QPainter: the base map (the built-in Natural Earth land, 128 rings,
// about 4,000 points) into a picture of the small map's frame and of the enlarged map, and the
// small map as the window shows it after a drawing (its cached base copied, the overlay painted).
#include "platform/WorldMapImage.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WorldMapImage_SmallBase(benchmark::State& state) {
    for (auto _ : state) {
        const QImage image = orb::renderSmallMapBase(orb::MapPicture::Day);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["land_rings"] = static_cast<double>(orb::builtInLand().rings.size());
}
BENCHMARK(BM_WorldMapImage_SmallBase)->Unit(benchmark::kMicrosecond);

void BM_WorldMapImage_EnlargedBase(benchmark::State& state) {
    for (auto _ : state) {
        const QImage image = orb::renderBaseMap(QSize(1000, 500), orb::MapPicture::Night);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_WorldMapImage_EnlargedBase)->Unit(benchmark::kMillisecond);

void BM_WorldMapImage_SmallMapWithSunOverlay(benchmark::State& state) {
    const QImage base = orb::renderSmallMapBase(orb::MapPicture::Day);
    for (auto _ : state) {
        orb::WorldMapOverlay overlay;
        orb::traceWorldMap(overlay, {{-23, -75}, 5400, orb::MapMode::Sun});
        QImage frame = base.copy();
        orb::paintSmallMapOverlay(frame, overlay);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_WorldMapImage_SmallMapWithSunOverlay)->Unit(benchmark::kMicrosecond);

} // namespace
