// The position cache (Info.txt) and the point lists built from it: any text is read back, and the
// point list of the codes it holds gives each of their lines, each followed by "*".
#include "FuzzSupport.h"

#include "aerodromes/PositionCache.h"
#include "common/Windows1252.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    // The cache is read back decoded from Windows-1252, as RenseigneSketches does.
    const std::string text = decodeWindows1252(fuzz::asText(data, size));

    std::vector<std::string> codes;
    for (const CachedPosition& position : positionsOf(readInfoTxt(text))) {
        ORB_FUZZ_CHECK(position.icao.size() == 4);
        ORB_FUZZ_CHECK(!std::isnan(position.latDeg) && !std::isnan(position.lonDeg));
        codes.push_back(position.icao);
    }
    const auto sketches = buildListeSketches(text, codes);
    ORB_FUZZ_CHECK(sketches.has_value());
    if (!codes.empty()) {
        ORB_FUZZ_CHECK(!sketches->empty() && sketches->back() == '*');
    }
    // The point list reads back by the same line reader: every element that reads was a line of
    // the file that read (unless a line holds the list's "*" itself, which the program's own
    // cache never writes).
    const std::vector<PositionLine> fileLines = readInfoTxt(text);
    const bool starInText = text.find('*') != std::string::npos;
    for (const CachedPosition& position : positionsOf(readPointList(starInText ? std::string() : *sketches))) {
        ORB_FUZZ_CHECK(std::any_of(fileLines.begin(), fileLines.end(), [&position](const PositionLine& line) {
            return line.position && line.position->icao == position.icao;
        }));
    }

    // Codes that are not in the cache, or only part of a line, and the lines as status lines.
    std::vector<std::string> asked;
    for (std::string_view line : fuzz::firstLines(text, 16)) {
        asked.emplace_back(line.substr(0, 4));
        asked.emplace_back(line);
    }
    buildListeSketches(text, asked);
    buildListeSketches(text, std::vector<std::string>(kMaxSketchListSize + 1, "LFPG"));
    buildListeSketchesINF(asked, "PPV0");
    buildListeSketchesINF(asked, asked.empty() ? std::string_view() : std::string_view(asked.front()));
    return 0;
}
