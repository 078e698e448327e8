/*
 * Reads the catalogue of alternates, one line per destination, type and alternate with fields
 * split at ";", and answers questions on it. parseAlternatesCatalogue builds the lines, the
 * distinct codes and the lists of problems; the other functions only read that result.
 * programmeAlternates chains two of them, going through catalogueTypes and asking
 * plannedAlternates for each type. An unreadable distance does not lose its line: it travels as an
 * empty optional up to the "?" of plannedAlternateRow.
 */
#include "programme/AlternatesCatalogue.h"

#include "common/TextFile.h"
#include "common/TextLines.h"
#include "common/VbText.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace orb {

bool AlternatesCatalogue::isDestination(std::string_view icao) const {
    return std::find(destinations.begin(), destinations.end(), icao) != destinations.end();
}

// Accepts digits, with or without a point followed by digits: "245" and "245.5" pass. "245.",
// ".5", "-5" and "12,5" are refused, and so is "1.2.3", whose part after the first point is "2.3".
// The form is checked before parseDecimal is called. A value equal to kFarthestAlternateNm is
// still accepted.
std::optional<double> catalogueDistance(std::string_view text) {
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view("0") : text.substr(dot + 1);
    const auto digitsOnly = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digitsOnly(whole) || !digitsOnly(fraction)) {
        return std::nullopt;
    }
    const double value = parseDecimal(text);
    if (value > kFarthestAlternateNm) {
        return std::nullopt;
    }
    return value;
}

AlternatesCatalogue parseAlternatesCatalogue(std::string_view text) {
    AlternatesCatalogue out;
    // The two sets only tell whether a code was already met; the vectors in the result keep the
    // order of first appearance.
    std::unordered_set<std::string> destinations;
    std::unordered_set<std::string> alternates;
    std::vector<std::string_view> fields; // the line's fields, split at ";", as views
    forEachLineOfText(text, [&](std::size_t number, std::string_view line) {
        if (number == 1 || trim(line).empty()) {
            return; // the header, or a line of blanks
        }
        fields.clear();
        // Empty fields are kept so that positions stay right: "a;;c" gives three fields, and a ";"
        // at the end adds an empty last one.
        for (std::size_t start = 0;;) {
            const std::size_t end = line.find(';', start);
            fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
            if (end == std::string_view::npos) {
                break;
            }
            start = end + 1;
        }
        // Fields 0, 2 and 3 make the entry, hence the minimum of four. Field 5, the distance, may
        // be missing: it then reads as empty, is reported as absent, and the line is still kept.
        if (fields.size() < 4) {
            out.skipped.push_back({number, "moins de quatre champs"});
            return;
        }
        const auto field = [&fields](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view(); };
        const std::string distance(trim(field(5)));
        const std::optional<double> distanceNm = catalogueDistance(distance);
        if (!distanceNm) {
            out.unknownDistances.push_back({number, distance.empty()
                                                        ? std::string("distance absente")
                                                        : "distance «" + distance + "» illisible"});
        }
        // The code is the first four characters of field 0, never a separator of the next field.
        CatalogueLine entry{std::string(fields[0].substr(0, 4)), std::string(field(2)), std::string(field(3)),
                            distanceNm};
        // insert reports true only for a code not met before, so each one is listed once; an empty
        // code is not listed at all.
        if (!entry.destination.empty() && destinations.insert(entry.destination).second) {
            out.destinations.push_back(entry.destination);
        }
        if (!entry.alternate.empty() && alternates.insert(entry.alternate).second) {
            out.alternates.push_back(entry.alternate);
        }
        // Must come last: the entry is moved from, and its codes are read just above.
        out.lines.push_back(std::move(entry));
    });
    return out;
}

// Lists each type once, in the order sortListBox gives. A310 and B747 are left out here only:
// plannedAlternates would still answer for them if asked by name.
std::vector<std::string> catalogueTypes(const AlternatesCatalogue& catalogue, std::string_view destination) {
    std::vector<std::string> types;
    for (const CatalogueLine& line : catalogue.lines) {
        if (line.destination == destination && line.type != "A310" && line.type != "B747" &&
            std::find(types.begin(), types.end(), line.type) == types.end()) {
            types.push_back(line.type);
        }
    }
    sortListBox(types);
    return types;
}

std::vector<PlannedAlternate> plannedAlternates(const AlternatesCatalogue& catalogue, std::string_view destination,
                                                std::string_view type) {
    std::vector<PlannedAlternate> out;
    for (const CatalogueLine& line : catalogue.lines) {
        if (line.destination == destination && line.type == type) {
            // The rounded value is for display and range, with halves going to the even number:
            // 122.5 gives 122 and 123.5 gives 124. The exact distance is kept beside it for the
            // sort, so 122.4 still comes before 122.5.
            const std::optional<long> rounded =
                line.distanceNm ? std::optional<long>(static_cast<long>(roundHalfEven(*line.distanceNm)))
                                : std::nullopt;
            out.push_back({line.alternate, line.distanceNm, rounded});
        }
    }
    // Known distances first, nearest first; an unknown distance sorts after every known one.
    std::stable_sort(out.begin(), out.end(), [](const PlannedAlternate& a, const PlannedAlternate& b) {
        // Two unknown distances compare false both ways, as a sort requires of equals, and the
        // stable sort then leaves them in catalogue order.
        return a.distanceNm && (!b.distanceNm || *a.distanceNm < *b.distanceNm);
    });
    return out;
}

// The order follows the types, then the distance within each type; a code keeps its first place.
// If the first type gives A, B and the second B, C, the result is A, B, C.
std::vector<std::string> programmeAlternates(const AlternatesCatalogue& catalogue, std::string_view destination) {
    std::vector<std::string> codes;
    for (const std::string& type : catalogueTypes(catalogue, destination)) {
        for (const PlannedAlternate& a : plannedAlternates(catalogue, destination, type)) {
            if (std::find(codes.begin(), codes.end(), a.code) == codes.end()) {
                codes.push_back(a.code);
            }
        }
    }
    return codes;
}

// The result lies between 1 and 32767. An empty list, or one with only unknown distances, gives 1
// and not 0.
int alternatesRangeNm(const std::vector<PlannedAlternate>& alternates) {
    long range = 1;
    for (const PlannedAlternate& a : alternates) {
        range = std::max(range, a.roundedNm.value_or(0));
    }
    return static_cast<int>(std::min<long>(range, 32767));
}

// Code LFLL, name Lyon and a rounded distance of 123 give "LFLL Lyon (123Nm)"; an unknown distance
// gives "(?Nm)".
std::string plannedAlternateRow(const PlannedAlternate& alternate, std::string_view name) {
    const std::string distance =
        alternate.roundedNm ? std::to_string(*alternate.roundedNm) : std::string("?");
    return alternate.code + " " + std::string(name) + " (" + distance + "Nm)";
}

std::vector<ReverseRow> destinationsServedBy(const AlternatesCatalogue& catalogue, std::string_view alternate,
                                             bool withTypes,
                                             const std::function<std::string(std::string_view icao)>& iataOf) {
    std::vector<ReverseRow> rows;
    std::unordered_set<std::string> seen;
    for (const CatalogueLine& line : catalogue.lines) {
        if (line.alternate != alternate) {
            continue;
        }
        // An empty std::function would throw if called, so without a lookup the brackets are left
        // empty.
        const std::string iata = iataOf ? iataOf(line.destination) : std::string();
        ReverseRow row{withTypes ? line.destination + "(" + iata + ")" + line.type : line.destination + " (" + iata + ")",
                       line.destination, withTypes ? line.type : std::string()};
        // Rows are told apart by their full text: with types, a destination has one row per type;
        // without, its lines for several types merge into one. The set takes a copy of the text
        // before the row is moved.
        if (seen.insert(row.text).second) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace orb
