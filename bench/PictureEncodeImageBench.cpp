// A chart's picture encoded as the program's JPEG file (encodePicture: quality 100, 4:2:0,
// baseline), beside the floor of the same work: libjpeg-turbo's one-call compressor on the same
// 32-bit pixels into a buffer allocated once. The pictures are the runway charts of every 64th
// aerodrome of the world sample, drawn beforehand. minor_faults_per_picture counts the page faults
// of the timed pictures (the first picture of the run is encoded before the timing starts);
// a walk that gives memory back to the system and takes it again pays them on every picture.
#include "SampleData.h"
#include "aerodromeinfo/AerodromeDisplay.h"
#include "platform/PictureFiles.h"
#include "platform/RunwayChartImage.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <turbojpeg.h>

#include <vector>

namespace {

const std::vector<QImage>& chartPictures() {
    static const std::vector<QImage> pictures = [] {
        std::vector<QImage> drawn;
        orb::ChartOptions options;
        options.showNavaids = 1;
        const auto& displays = orb::bench::sampleDisplays();
        for (std::size_t i = 0; i < displays.size(); i += 64) {
            drawn.push_back(orb::renderRunwayChart(displays[i], orb::kCarteSizePx, options).image);
        }
        return drawn;
    }();
    return pictures;
}

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Times `encode` over every picture; the first picture is encoded once before, untimed, so the
// buffers a thread keeps are there. `encode` returns the file's size, 0 on a failure.
template <typename Encode> void encodeEach(benchmark::State& state, Encode encode) {
    const std::vector<QImage>& pictures = chartPictures();
    if (pictures.empty() || encode(pictures.front()) == 0) {
        state.SkipWithError("the first picture could not be encoded");
        return;
    }
    const long faultsBefore = minorFaults();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const QImage& picture : pictures) {
            const std::size_t size = encode(picture);
            if (size == 0) {
                state.SkipWithError("a picture could not be encoded");
                return;
            }
            bytes += size;
        }
    }
    const double encoded = static_cast<double>(state.iterations()) * static_cast<double>(pictures.size());
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["per_picture_us"] =
        benchmark::Counter(static_cast<double>(pictures.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["kb_per_picture"] = static_cast<double>(bytes) / encoded / 1024.0;
    state.counters["minor_faults_per_picture"] = static_cast<double>(minorFaults() - faultsBefore) / encoded;
}

void BM_EncodeChartPicture(benchmark::State& state) {
    encodeEach(state, [](const QImage& picture) -> std::size_t {
        const std::optional<QByteArray> jpeg = orb::encodePicture(picture, orb::PictureFormat::Jpeg);
        return jpeg ? static_cast<std::size_t>(jpeg->size()) : 0;
    });
}
BENCHMARK(BM_EncodeChartPicture)->Unit(benchmark::kMillisecond);

// The floor: one compressor and one output buffer of the largest size a file can take, made once;
// the pixels read as they are (blue, green, red, unused byte).
void BM_EncodeChartPicture_Floor(benchmark::State& state) {
    tjhandle compressor = tjInitCompress();
    if (!compressor) {
        state.SkipWithError("libjpeg-turbo's compressor could not be made");
        return;
    }
    const QSize size = orb::kCarteSizePx;
    unsigned long capacity = tjBufSize(size.width(), size.height(), TJSAMP_420);
    unsigned char* buffer = tjAlloc(static_cast<int>(capacity));
    encodeEach(state, [&](const QImage& picture) -> std::size_t {
        unsigned long written = capacity;
        const int failed = tjCompress2(compressor, picture.constBits(), picture.width(),
                                       static_cast<int>(picture.bytesPerLine()), picture.height(), TJPF_BGRX,
                                       &buffer, &written, TJSAMP_420, 100, TJFLAG_NOREALLOC);
        return failed ? 0 : written;
    });
    tjFree(buffer);
    tjDestroy(compressor);
}
BENCHMARK(BM_EncodeChartPicture_Floor)->Unit(benchmark::kMillisecond);

} // namespace
