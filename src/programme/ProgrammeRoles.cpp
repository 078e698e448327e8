/*
 * Finds what one aerodrome is used for in the programme file and converts two kinds of source text
 * for the report. programmeRoles turns the fields that hold the code into tagged entries, sorts
 * them, then folds them into display texts; the folding relies on that sort. The other two
 * functions are independent conversions that return an empty string for text they cannot use.
 */
#include "programme/ProgrammeRoles.h"

#include "common/FileNumbers.h"
#include "common/FrenchDate.h"
#include "common/VbText.h"
#include "programme/ScheduleLeg.h"

namespace orb {

ProgrammeRoles programmeRoles(const ProgrammeFile& file, std::string_view icao, const AerodromeNameOf& nameOf) {
    ProgrammeRoles roles;
    std::string destinations;
    for (const ProgrammeField& at : file.fieldsHolding(icao)) {
        if (at.field + 1 >= file.fieldCount(at.row) || at.field > 10) {
            continue;
        }
        const std::size_t r = at.row;
        for (const std::string_view type : file.types(r)) {
            if (at.field == 0) {
                roles.entries.push_back("A" + std::string(type));
                continue;
            }
            roles.entries.push_back("B" + std::string(type) + " " + std::to_string(at.field - 1));
            const std::string destination(file.field(r, 0));
            // A destination is named once, at its first occurrence, however many types or rows
            // repeat it.
            if (destinations.find(destination) == std::string::npos) {
                destinations += destination + " ";
                if (nameOf) {
                    roles.destinationNames += " " + nameOf(destination);
                }
            }
        }
        // This stands outside the type loop, so a destination row without types still counts. An
        // unreadable date leaves the earliest one unchanged.
        if (at.field == 0) {
            if (const auto date = parseSsimDate(file.field(r, programmefield::kFirstFlight))) {
                if (!roles.earliestFirstFlight || *date < *roles.earliestFirstFlight) {
                    roles.earliestFirstFlight = date;
                }
            }
        }
    }
    // Sorting puts A entries before B entries and, within a type, the lowest rank first, so the
    // first B entry met below has the best rank: "B320 1" gives "320-(N°1) " and a later "B320 3"
    // is dropped.
    sortListBox(roles.entries);
    for (const std::string& entry : roles.entries) {
        if (entry.starts_with('A')) {
            roles.destinationTypes += entry.substr(1) + " ";
        } else if (roles.alternateRoles.find(Mid(entry, 2, 3)) == std::string::npos) {
            roles.alternateRoles += Mid(entry, 2, 3) + "-(N°" + Mid(entry, 6, 1) + ") ";
        }
    }
    return roles;
}

std::string destinationNameText(std::string_view line) {
    const std::size_t ia = line.find("ia");
    const std::size_t cy = line.find("cy");
    // The order test keeps the unsigned length below from wrapping. In "iaCDGcy" the tags stand at
    // 0 and 5, which leaves 5 - 0 - 2 = 3 characters.
    if (ia == std::string_view::npos || cy == std::string_view::npos || cy < ia + 2) {
        return {};
    }
    return std::string(line.substr(ia + 2, cy - ia - 2));
}

std::string programmePeriodDate(std::string_view text) {
    const std::vector<std::string> parts = Split(text, "/");
    if (parts.size() != 3) {
        return {};
    }
    const std::optional<int> year = fileWholeNumber(parts[2], {0, 9999});
    const std::optional<int> month = fileWholeNumber(parts[1], {1, 12});
    const std::optional<int> day = fileWholeNumber(parts[0], {1, 31});
    if (!year || !month || !day) {
        return {};
    }
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // 31/02/2024 passes the three range checks but is no calendar day, so ok() has the last word.
    return date.ok() ? frenchShortDate(date) : std::string();
}

} // namespace orb
