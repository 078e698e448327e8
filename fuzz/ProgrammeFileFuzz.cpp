// The programme file (Programme<cycle>.csv): any bytes give rows that all have a station code and
// a type field, every field index of fieldsHolding points at a field equal to the code, rows written
// with extra alternates come back at the full width, and every line left out is counted.
#include "FuzzSupport.h"

#include "programme/FamilyDestinations.h"
#include "programme/ProgrammeFile.h"
#include "programme/ProgrammeRoles.h"
#include "programme/ProgrammeTypeLists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    using namespace programmefield;
    if (size > 64 * 1024) {
        return 0;
    }
    const ProgrammeFile file = ProgrammeFile::parseBytes(fuzz::asText(data, size));
    for (std::size_t row = 0; row < file.rowCount(); ++row) {
        ORB_FUZZ_CHECK(!file.field(row, kDestination).empty() || !file.field(row, kIata).empty());
        ORB_FUZZ_CHECK(file.fieldCount(row) > kType);
        const auto types = file.types(row);
        ORB_FUZZ_CHECK(!types.empty() && types.front() == file.field(row, kType));
        for (std::size_t f = 0; f <= kLastType + 4; ++f) {
            ORB_FUZZ_CHECK(file.field(row, f).find_first_of(";\r\n") == std::string::npos);
        }
    }
    for (std::size_t row = 0; row < file.rowCount() && row < 8; ++row) {
        const std::string_view code = file.field(row, kDestination);
        if (code.empty()) {
            continue;
        }
        const auto held = file.fieldsHolding(code);
        ORB_FUZZ_CHECK(!held.empty());
        for (const ProgrammeField& at : held) {
            ORB_FUZZ_CHECK(at.row < file.rowCount() && at.field <= 11 && file.field(at.row, at.field) == code);
        }
        programmeRoles(file, code, {});
    }
    if (!file.skipped().empty()) {
        ORB_FUZZ_CHECK(!programmeSkippedNote(file).empty());
    }
    // The audits and the reports see the same destinations: each destination of a family is a
    // destination role ("A" and a type of the family) in the report of that aerodrome.
    for (const char* family : {"318319320321", "77277W77X", "332343", "744"}) {
        const FamilyDestinations found = familyDestinations(file, family, 10, {});
        for (std::size_t i = 0; i < found.destinations.size() && i < 8; ++i) {
            bool role = false;
            for (const std::string& entry : programmeRoles(file, found.destinations[i], {}).entries) {
                role = role || (entry.size() == 4 && entry[0] == 'A' &&
                                std::string_view(family).find(entry.substr(1)) != std::string_view::npos);
            }
            ORB_FUZZ_CHECK(role);
        }
    }
    programmeTypeLists(file);
    return 0;
}
