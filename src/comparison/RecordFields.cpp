#include "comparison/RecordFields.h"

#include "common/Arinc.h"

#include <utility>

namespace orb {
namespace {

constexpr std::array<std::string_view, kRecordFieldCount> kCaptions = {
    "IATA", "Nom", "Magvar", "Altitude", "Type", "Longuest Rwy", "Airport Position", "Pistes", "ILS",
    "Fréquences Com", "Approches", "SIDs", "STARs", "MSA", "Nb Pistes"};

// The text after `from` up to `to`, both searched from the start of the line; empty when either
// is missing or they stand the wrong way round.
std::string between(std::string_view line, std::string_view from, std::string_view to) {
    const auto start = line.find(from);
    const auto end = line.find(to);
    if (start == std::string_view::npos || end == std::string_view::npos || end < start + from.size()) {
        return {};
    }
    return std::string(line.substr(start + from.size(), end - start - from.size()));
}

void cutFirstLine(std::string_view line, RecordFields& fields) {
    if (line.starts_with("ia")) {
        fields[FieldIata] = std::string(line.substr(2, 3));
    }
    fields[FieldName] = between(line, "no", "@");
    fields[FieldVariation] = between(line, "@", "al");
    fields[FieldElevation] = between(line, "al", "ho");
    fields[FieldType] = between(line, "ho", "lr");
    std::string longest = between(line, "lr", "po");
    if (longest.size() >= 7 && line.find("na") != std::string_view::npos) {
        longest = between(line, "lr", "na");
    }
    fields[FieldLongestRunway] = std::move(longest);
    if (const auto po = line.find("po"); po != std::string_view::npos) {
        // The position is the rest of the line. One that reads is compared by where it is (its
        // two fields, whatever stands between them or blanks after it); one that does not, by its
        // text as the record gives it.
        const std::string_view text = line.substr(po + 2);
        const auto position = readArincPosition(text);
        fields[FieldPosition] = position ? position->text() : std::string(text);
    }
}

// The field a line opens and the length of its tag; the field is -1 for a line of no known kind.
std::pair<int, std::size_t> lineKind(std::string_view line) {
    static constexpr std::array<std::pair<std::string_view, int>, 7> tags = {{{"RW", FieldRunways},
                                                                                {"[ils ", FieldIls},
                                                                                {"co", FieldFrequencies},
                                                                                {"ap", FieldApproaches},
                                                                                {"si", FieldSids},
                                                                                {"st", FieldStars},
                                                                                {"msa", FieldMsa}}};
    for (const auto& [tag, field] : tags) {
        if (line.starts_with(tag)) {
            // A runway line keeps its "RW": the designator is part of what is compared and shown.
            return {field, field == FieldRunways ? 0 : tag.size()};
        }
    }
    return {-1, 0};
}

} // namespace

std::string_view recordFieldCaption(int field) {
    return field >= 0 && field < kRecordFieldCount ? kCaptions[static_cast<std::size_t>(field)] : std::string_view{};
}

RecordFields cutRecordFields(std::string_view normalisedRecord) {
    RecordFields fields;
    int runwayLines = 0;
    int current = FieldRunways; // what follows the first line before any tag is runway text
    std::size_t begin = 0;
    bool first = true;
    while (begin < normalisedRecord.size()) {
        auto end = normalisedRecord.find('\n', begin);
        if (end == std::string_view::npos) {
            end = normalisedRecord.size();
        }
        std::string_view line = normalisedRecord.substr(begin, end - begin);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        begin = end + 1;
        if (first) {
            first = false;
            cutFirstLine(line, fields);
            continue;
        }
        if (line.empty()) {
            continue;
        }
        const auto [field, tagLength] = lineKind(line);
        if (field >= 0) {
            current = field;
            runwayLines += field == FieldRunways ? 1 : 0;
        }
        fields[static_cast<std::size_t>(current)] += std::string(line.substr(field >= 0 ? tagLength : 0)) + "\r\n";
    }
    fields[FieldRunwayCount] = runwayLines > 0 ? std::to_string(runwayLines) : "-1";
    return fields;
}

} // namespace orb
