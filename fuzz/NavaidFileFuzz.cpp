// The navaid file (Navaids<cycle>.txt): any bytes are indexed, the neighbours of any position text
// come back in file order, and a navaid is always among the neighbours of its own position.
#include "FuzzSupport.h"

#include "aerodromes/NavaidFile.h"
#include "common/VbText.h"

#include <unordered_map>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    const std::string_view text = fuzz::asText(data, size);
    const NavaidIndex index = NavaidIndex::parse(text);
    const auto& lines = index.lines();

    // Any position text: lines of the input as they are, a few fixed edges, nothing at all.
    std::vector<std::string_view> positions = fuzz::firstLines(text, 8);
    for (std::string_view edge : {"", "N", "N90000000E180000000", "S89595999W179595999", "N00000000W000000000",
                                  "S90000000E000000000", "N99999999W999999999"}) {
        positions.push_back(edge);
    }
    std::unordered_map<const char*, std::size_t> lineIndexOf;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lineIndexOf.emplace(lines[i].data(), i);
    }
    for (std::string_view position : positions) {
        const auto found = index.nearby(position);
        ORB_FUZZ_CHECK(found.size() <= lines.size());
        // Views of stored lines, in file order.
        std::size_t next = 0;
        for (std::string_view line : found) {
            const auto it = lineIndexOf.find(line.data());
            ORB_FUZZ_CHECK(it != lineIndexOf.end() && lines[it->second].size() == line.size());
            ORB_FUZZ_CHECK(it->second >= next);
            next = it->second + 1;
        }
    }

    // The square of a navaid is read from the first 3 characters of its latitude field and the
    // first 4 of its longitude field; a position made of those sees the navaid.
    for (std::size_t i = 0; i < lines.size() && i < 16; ++i) {
        const auto fields = Split(lines[i], "|");
        ORB_FUZZ_CHECK(fields.size() >= 3 && fields[1].size() >= 3 && fields[2].size() >= 4);
        const std::string position = fields[1].substr(0, 3) + "000000" + fields[2].substr(0, 4) + "000000";
        bool seen = false;
        for (std::string_view line : index.nearby(position)) {
            seen = seen || line.data() == lines[i].data();
        }
        ORB_FUZZ_CHECK(seen);
    }

    for (std::string_view code : fuzz::firstLines(text, 4)) {
        TypeNavaid(code);
        DecodeClasseNavaid(code);
    }
    return 0;
}
