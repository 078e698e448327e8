// The aerodrome studies file (IGO34.csv): any bytes give study lines, one per non-empty line after
// the header, each split on ";" with its field 0 among the codes; the lines of an aerodrome are
// study lines whose field 0 is its ICAO (4 characters) or IATA (3) code.
#include "FuzzSupport.h"

#include "common/TextFile.h"
#include "fleetstatus/Studies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orb;
    if (size > 64 * 1024) {
        return 0;
    }
    const StudiesFile file = StudiesFile::parseBytes(fuzz::asText(data, size));
    for (const StudyLine& line : file.lines()) {
        ORB_FUZZ_CHECK(!line.fields.empty());
        for (const std::string& field : line.fields) {
            ORB_FUZZ_CHECK(field.find_first_of(";\r\n") == std::string::npos);
        }
        ORB_FUZZ_CHECK(line.fields.front().empty() || file.codes().count(line.fields.front()) == 1);
        ORB_FUZZ_CHECK(line.remark.find_first_of("\r\n") == std::string::npos);
    }
    ORB_FUZZ_CHECK(file.menuToolTip() != "Remarques");
    for (std::size_t i = 0; i < file.lines().size() && i < 8; ++i) {
        const std::string& code = file.lines()[i].fields.front();
        const bool icao = code.size() == 4;
        const auto found = file.linesOf(icao ? code : "", icao ? "" : code);
        if (code.size() == 3 || code.size() == 4) {
            ORB_FUZZ_CHECK(!found.empty());
        }
        for (const StudyLine* line : found) {
            ORB_FUZZ_CHECK(line->fields.front() == code);
        }
        studyRow(file, icao ? code : "", icao ? "" : code);
    }
    // A byte order mark in front changes nothing.
    const std::string_view unmarked = withoutUtf8Bom(fuzz::asText(data, size));
    ORB_FUZZ_CHECK(!fuzz::aMarkInFrontChangesNothing(unmarked) || // two marks: the second is text
                   StudiesFile::parseBytes("\xEF\xBB\xBF" + std::string(unmarked)).lines().size() ==
                   StudiesFile::parseBytes(unmarked).lines().size());
    return 0;
}
