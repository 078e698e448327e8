// The ARINC 424 position texts of the aerodrome and navaid files: any text gives a finite
// coordinate, a well-formed position always reads and formats, and the one rule reads a text by
// its first 9 and last 10 characters only (blanks and tabs at its end left out), within the
// earth, at the converters' values.
#include "FuzzSupport.h"

#include "common/Arinc.h"

#include <cmath>

namespace {

void readPosition(std::string_view position) {
    using namespace orb;
    const float lat = ConvertLatARINC(position);
    const float lon = ConvertLonARINC(position);
    ORB_FUZZ_CHECK(std::isfinite(lat) && std::fabs(lat) <= 90.0f);
    ORB_FUZZ_CHECK(std::isfinite(lon));
    const std::string decimal = ConvertCooARINC2Dec(position);
    ORB_FUZZ_CHECK(decimal.find('|') != std::string::npos);
    const std::string shown = FormateCooARINC(position);
    // The one rule: the first 9 characters and the last 10 before any blanks and tabs at the
    // end, within the earth, the converters' values.
    const auto readable = readArincPosition(position);
    if (readable) {
        // Blanks and tabs at the end are no part of the position.
        std::string_view kept = position;
        while (kept.ends_with(' ') || kept.ends_with('\t')) {
            kept.remove_suffix(1);
        }
        ORB_FUZZ_CHECK(kept.size() >= 19);
        ORB_FUZZ_CHECK(readable->latitude == kept.substr(0, 9));
        ORB_FUZZ_CHECK(readable->longitude == kept.substr(kept.size() - 10));
        ORB_FUZZ_CHECK(std::fabs(readable->latDeg) <= 90 && std::fabs(readable->lonDeg) <= 180);
        ORB_FUZZ_CHECK(readable->latSingle == ConvertLatARINC(kept) &&
                       readable->lonSingle == ConvertLonARINC(kept));
        ORB_FUZZ_CHECK(isArincPosition(readable->text()));
    }
    ORB_FUZZ_CHECK(isArincPosition(position) == (position.size() == 19 && readable.has_value()));
    if (isArincPosition(position)) {
        ORB_FUZZ_CHECK(!shown.empty());
        ORB_FUZZ_CHECK(decimal.front() != '|' && decimal.back() != '|');
        ORB_FUZZ_CHECK((lat < 0) == (position[0] == 'S' && lat != 0.0f));
        ORB_FUZZ_CHECK((lon < 0) == (position[9] == 'W' && lon != 0.0f));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The whole input, each of its lines, and the texts after each "po" tag, as the readers cut them.
    const std::string_view text = orb::fuzz::asText(data, size);
    readPosition(text);
    for (std::string_view line : orb::fuzz::firstLines(text, 32)) {
        readPosition(line);
        for (std::size_t po = line.find("po"); po != std::string_view::npos; po = line.find("po", po + 2)) {
            readPosition(line.substr(po + 2));
            readPosition(line.substr(po + 2, 19));
        }
    }
    return 0;
}
