/*
 * Writes what the programme says of one aerodrome, as a multi-line listing and as a four-part
 * summary. The listing asks the file's code index for the fields that hold the aerodrome and sorts
 * them by position into destination lines and alternate lines. The summary takes its texts from
 * the shared role computation and adds the remark it is given.
 */
#include "programme/ProgrammeListing.h"

#include "common/FrenchDate.h"
#include "common/Utf8.h"
#include "common/VbText.h"
#include "programme/ScheduleLeg.h"

#include <array>

namespace orb {
namespace {

using namespace std::chrono;

// Steps from one character's first byte to the next, so "é", two bytes in UTF-8, counts once.
std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += utf8CharLength(static_cast<unsigned char>(text[i]))) {
        ++n;
    }
    return n;
}

// The plural starts above one: "12" gives "(12 vols)", while 0 and 1 keep "vol".
std::string flightsText(std::string_view countField) {
    const double n = Val(countField);
    return "(" + formatNumber(n, "0") + " vol" + (n > 1 ? "s" : "") + ")";
}

} // namespace

std::string programmeListing(const ProgrammeFile& file, std::string_view icao, std::string_view title,
                             LocalDateTime now, int dayOffsetDays) {
    static const std::array<std::string, 10> kRankPrefixes = {
        " 1er dégagement de ", "2ème dégagement de ", "3ème dégagement de ", "4ème dégagement de ",
        "5ème dégagement de ", "6ème dégagement de ", "7ème dégagement de ", "8ème dégagement de ",
        "9ème dégagement de ", "10ème dégagement de "};
    std::string destinations;
    // Matches arrive row by row, so the lines are gathered per rank here and joined rank after
    // rank at the end.
    std::array<std::string, 10> ranks;
    for (const ProgrammeField& at : file.fieldsHolding(icao)) {
        const std::size_t r = at.row;
        const std::string flights = flightsText(file.field(r, 14));
        if (at.field == 0) {
            std::string note;
            const auto date = parseSsimDate(file.field(r, 22));
            // The first flight's midnight is read as local time to compare with `now`. A field
            // that gives no date leaves the note empty.
            if (date && local_days{sys_days{*date}.time_since_epoch()} > now + days{dayOffsetDays}) {
                note = " (" + frenchShortDate(*date) + ")";
            }
            destinations += "Destination " + std::string(file.field(r, 15)) + " " + flights + note + "\r\n";
        } else if (at.field >= 2 && at.field <= 11) {
            // Field 2 is the first alternate, so a match in field 4 gives k = 2 and "3ème". A
            // match in field 1, the IATA code, adds no line.
            const std::size_t k = at.field - 2;
            ranks[k] += kRankPrefixes[k] + std::string(file.field(r, 1)) + " en " +
                        std::string(file.field(r, 15)) + " " + flights + "\r\n";
        }
    }
    if (!destinations.empty()) {
        destinations += "\r\n";
    }
    const std::size_t width = characterCount(title);
    // The width is unsigned, so it is compared before the subtraction, which would otherwise wrap.
    // A title of 20 characters gets 42 spaces, one of 62 or more gets none.
    std::string text = std::string(width < 62 ? 62 - width : 0, ' ') + std::string(title) + "\r\n" + destinations;
    for (const std::string& lines : ranks) {
        text += lines;
    }
    return text;
}

std::string ProgrammeSummary::joined() const {
    // An empty piece keeps its separator, so four empty pieces give "|||".
    return destinationTypes + "|" + alternateRoles + "|" + destinationNames + "|" + remark;
}

std::optional<ProgrammeSummary> programmeSummary(const ProgrammeFile* file, std::string_view icao,
                                                 const std::string& statusRemark, const AerodromeNameOf& nameOf) {
    if (!file) {
        return std::nullopt;
    }
    const ProgrammeRoles roles = programmeRoles(*file, icao, nameOf);
    return ProgrammeSummary{roles.destinationTypes, roles.alternateRoles, roles.destinationNames, statusRemark};
}

} // namespace orb
