// The aircraft pavement file (ResPistes.csv): any bytes give aircraft blocks; lines are named by
// numbers inside the file; an aircraft the file does not give whole (a row, a value or one of the
// eight masses missing) says why and is never judged, the others are, on any classification.
#include "FuzzSupport.h"

#include "common/TextLines.h"
#include "common/VbText.h"
#include "suitability/AircraftPavement.h"
#include "suitability/PavementEvaluation.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    const std::string_view text = fuzz::asText(data, size);
    // Lines end with CR LF, LF or a lone CR, as the reader splits them.
    const std::size_t lines = std::max<std::size_t>(forEachLine(text, [](std::size_t, std::string_view) {}), 1);
    const AircraftPavementFile file = parseAircraftPavement(text);
    for (const SkippedLine& skipped : file.skipped) {
        ORB_FUZZ_CHECK(skipped.lineNumber >= 1 && skipped.lineNumber <= lines);
    }
    for (std::size_t i = 0; i < file.aircraft.size(); ++i) {
        const AircraftPavement& a = file.aircraft[i];
        ORB_FUZZ_CHECK(!a.name.empty());
        ORB_FUZZ_CHECK(a.lineNumber >= 1 && a.lineNumber <= lines);
        ORB_FUZZ_CHECK(i == 0 || file.aircraft[i - 1].lineNumber < a.lineNumber);
        ORB_FUZZ_CHECK(a.unreadable.empty() || a.unreadable.starts_with("ligne "));
        if (a.unreadable.empty()) {
            // A block that is judged holds every value its form uses; none reads as a made-up 0.
            for (const std::string* value :
                 {&a.mrwT, &a.tyrePressureMpa, &a.oewT, &a.row1.massT, &a.row2.massT}) {
                ORB_FUZZ_CHECK(!trim(*value).empty());
            }
            for (int row = 1; row <= (a.threeRows ? 3 : 2); ++row) {
                for (int p = 0; p < 2; ++p) {
                    for (int s = 0; s < 4; ++s) {
                        ORB_FUZZ_CHECK(!trim(acnAt(a, row, p, s)).empty());
                    }
                }
            }
            ORB_FUZZ_CHECK(!a.threeRows || !trim(a.row3.massT).empty());
            ORB_FUZZ_CHECK(Split(a.row2.massT, "|").size() == (a.threeRows ? 8u : 1u));
        }
        for (int row = 0; row <= 4; ++row) {
            acnAt(a, row, row % 2, row - 1);
        }
    }
    for (const PavementClassification& runway : {PavementClassification{"80", "F", "B", "W", "T"},
                                                 PavementClassification{"1", "R", "D", "Z", "U"}}) {
        const RunwayEvaluation grid = evaluateRunway(file.aircraft, runway, "Destinations: 320 77W ", "", ',');
        ORB_FUZZ_CHECK(grid.rows.size() == file.aircraft.size());
        for (std::size_t r = 0; r < grid.rows.size(); ++r) {
            if (!file.aircraft[r].unreadable.empty()) {
                ORB_FUZZ_CHECK(grid.rows[r].cells[2].caption.empty() && grid.rows[r].cells[3].caption.empty());
                ORB_FUZZ_CHECK(!grid.rows[r].tyreMark);
            }
        }
    }
    return 0;
}
