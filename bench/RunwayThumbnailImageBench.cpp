// The runway thumbnail of every aerodrome of the world sample drawn with QPainter, alone and then
// encoded as a JPEG file in memory, as the picture batches do; the display objects are computed
// beforehand. The minima texts come from the sample's category C file. Then draw and JPEG on the
// walks' pool of worker threads (one per core), beside the same pool with one thread.
#include "NoProgress.h"
#include "SampleData.h"
#include "aerodromeinfo/Minima.h"
#include "charts/RunwayThumbnail.h"
#include "common/Twips.h"
#include "platform/PictureFiles.h"
#include "platform/QPainterCanvas.h"

#include <benchmark/benchmark.h>

namespace {

QImage drawThumbnail(const orb::AerodromeDisplay& display, const orb::ThumbnailOptions& options,
                     const orb::StatusPanelView& status) {
    QImage image(static_cast<int>(orb::kVignetteWidthTw / orb::kTwipsPerPixel),
                 static_cast<int>(orb::kVignetteHeightTw / orb::kTwipsPerPixel), QImage::Format_RGB32);
    orb::QPainterCanvas canvas(image);
    benchmark::DoNotOptimize(orb::TraceVignette(canvas, display, options, status, &orb::bench::sampleMinimaIndex()));
    return image;
}

void perThumbnail(benchmark::State& state, std::size_t count) {
    state.counters["thumbnails"] = static_cast<double>(count);
    state.counters["per_thumbnail_us"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

orb::ThumbnailOptions companyOptions() {
    orb::ThumbnailOptions options;
    options.showNavaids = 1;
    options.companyInfo = true;
    return options;
}

void BM_RunwayThumbnail_Draw(benchmark::State& state) {
    const auto& displays = orb::bench::sampleDisplays();
    const orb::ThumbnailOptions options = companyOptions();
    const orb::StatusPanelView status = orb::noStatusPanelView();
    for (auto _ : state) {
        for (const orb::AerodromeDisplay& d : displays) {
            const QImage image = drawThumbnail(d, options, status);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    perThumbnail(state, displays.size());
}
BENCHMARK(BM_RunwayThumbnail_Draw)->Unit(benchmark::kMillisecond);

void BM_RunwayThumbnail_DrawAndJpeg(benchmark::State& state) {
    const auto& displays = orb::bench::sampleDisplays();
    const orb::ThumbnailOptions options = companyOptions();
    const orb::StatusPanelView status = orb::noStatusPanelView();
    for (auto _ : state) {
        for (const orb::AerodromeDisplay& d : displays) {
            const auto jpeg = orb::encodePicture(drawThumbnail(d, options, status), orb::PictureFormat::Jpeg);
            benchmark::DoNotOptimize(jpeg);
        }
    }
    perThumbnail(state, displays.size());
}
BENCHMARK(BM_RunwayThumbnail_DrawAndJpeg)->Unit(benchmark::kMillisecond)->Iterations(1);

// Argument: worker threads, 0 for one per core.
void BM_RunwayThumbnail_DrawAndJpegOnPool(benchmark::State& state) {
    const auto& displays = orb::bench::sampleDisplays();
    const orb::ThumbnailOptions options = companyOptions();
    const orb::StatusPanelView status = orb::noStatusPanelView();
    orb::bench::timeOnPool(state, displays.size(), [&](std::size_t i) -> long long {
        // One picture per worker, as the walks draw.
        thread_local QImage picture(static_cast<int>(orb::kVignetteWidthTw / orb::kTwipsPerPixel),
                                    static_cast<int>(orb::kVignetteHeightTw / orb::kTwipsPerPixel),
                                    QImage::Format_RGB32);
        {
            orb::QPainterCanvas canvas(picture);
            orb::TraceVignette(canvas, displays[i], options, status, &orb::bench::sampleMinimaIndex());
        }
        const auto jpeg = orb::encodePicture(picture, orb::PictureFormat::Jpeg);
        return jpeg ? static_cast<long long>(jpeg->size()) : 0;
    });
    perThumbnail(state, displays.size());
}
BENCHMARK(BM_RunwayThumbnail_DrawAndJpegOnPool)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
