// The aerodrome file (APT<cycle>.txt): any bytes are indexed, every record the index holds can be
// found again by its codes and read back line by line, and a record whose position does not read
// is named among the skipped lines, at its own line.
#include "FuzzSupport.h"

#include "aerodromes/AerodromeFile.h"
#include "common/Arinc.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    const AerodromeIndex index = AerodromeIndex::parse(fuzz::asText(data, size));
    index.headerLines();
    index.version();

    for (const AerodromeRecord& record : index.records()) {
        const auto lines = index.recordLines(record);
        ORB_FUZZ_CHECK(lines.size() == record.lineCount);
        ORB_FUZZ_CHECK(!lines.empty() && lines.front().substr(0, 2) == "li");
        ORB_FUZZ_CHECK(lines.front().substr(2, 4) == record.icao);

        std::size_t expectedTextSize = 0;
        for (std::string_view line : lines) {
            expectedTextSize += line.size() + 2;
        }
        ORB_FUZZ_CHECK(index.recordText(record).size() == expectedTextSize);
        ORB_FUZZ_CHECK(index.recordLineStartingWith(record, "li") == lines.front());
        index.recordLineStartingWith(record, "RW");
        index.recordLineStartingWith(record, "");

        const AerodromeRecord* first = index.find(record.icao);
        const AerodromeRecord* last = index.findLast(record.icao);
        ORB_FUZZ_CHECK(first != nullptr && first->icao == record.icao && first->firstLine <= record.firstLine);
        ORB_FUZZ_CHECK(last != nullptr && last->icao == record.icao && last->firstLine >= record.firstLine);
        if (!record.iata.empty()) {
            const AerodromeRecord* byIata = index.findByIata(record.iata);
            ORB_FUZZ_CHECK(byIata != nullptr && byIata->iata == record.iata);
        }
        const bool named =
            std::any_of(index.skipped().begin(), index.skipped().end(), [&record](const SkippedLine& s) {
                return s.lineNumber == record.firstLine + 1 &&
                       s.reason.find(record.icao) != std::string::npos;
            });
        ORB_FUZZ_CHECK(named == !readArincPosition(record.position).has_value());
    }

    // Codes that the file may or may not hold, taken from the input itself.
    const std::string_view text = fuzz::asText(data, size);
    for (std::size_t at = 0; at + 4 <= text.size() && at < 64; at += 4) {
        index.find(text.substr(at, 4));
        index.findLast(text.substr(at, 4));
        index.findByIata(text.substr(at, 3));
    }
    index.find("");
    index.findByIata("");
    return 0;
}
