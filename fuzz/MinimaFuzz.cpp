// The minima files (MINIMA<cycle>-C-.txt): any text is indexed; the lines of an aerodrome keep
// their code; the panel's lines and boxes, the short text and the caption reader take any input.
#include "FuzzSupport.h"

#include "aerodromeinfo/Minima.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    const std::string_view text = fuzz::asText(data, size);
    const MinimaIndex index = MinimaIndex::parse(text);
    for (std::string_view line : fuzz::firstLines(text, 8)) {
        const std::string icao(line.substr(0, 4));
        for (const MinimaLine& entry : index.linesOf(icao)) {
            ORB_FUZZ_CHECK(entry.text.substr(0, 4) == icao);
            minimaBoxes(entry);
        }
        for (std::string_view runway : {std::string_view(), line, std::string_view("09L")}) {
            for (const MinimaLine* entry : runwayMinima(index, icao, runway)) {
                ORB_FUZZ_CHECK(runway.find(entry->field(1)) != std::string_view::npos);
            }
        }
        for (bool order : {false, true}) {
            ORB_FUZZ_CHECK(!shortMinimaText(&index, icao, line, order).empty());
            ORB_FUZZ_CHECK(!shortMinimaText(nullptr, icao, line, order).empty());
        }
        runwayOfApproachCaption(line);
    }
    return 0;
}
