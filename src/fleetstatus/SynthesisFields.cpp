/*
 * Builds two groups of synthesis columns as fixed-size arrays in which the position of a value
 * carries its meaning. On the study side the matching lines are joined into one text with ";"
 * between them, cleaned in place by RetireFlottesIGO and split again, so the separators must
 * survive the cleaning. On the programme side the entries are scanned twice against one table of
 * marks, destinations first, then alternates for the columns still free. No state is kept between
 * calls.
 */
#include "fleetstatus/SynthesisFields.h"

#include "common/VbText.h"

#include <string>

namespace orb {
namespace {

// The type each study slot removes from the line standing in it; slot 8 (IGO744) removes none.
constexpr std::array<const char*, kStudyFieldCount> kSlotTypes = {"318", "319", "320", "321", "332", "343",
                                                                  "359", nullptr, "74Y", "772", "77W", "77X"};

// `what` must not be empty, or the loop would find it at the same place for ever. The one caller
// passes a prefix that holds at least a blank and a type.
void eraseAll(std::string& text, const std::string& what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
}

std::string trimmed(std::string_view text) { return std::string(trim(text)); }

// The marks are searched for anywhere in an entry. A destination value is written as it stands, an
// alternate prefix is completed with the order: "B772 2" gives "DEG772-" and "2".
struct ProgrammeColumn {
    const char* destinationMark;
    const char* destinationValue;
    const char* alternateMark;
    const char* alternatePrefix;
};

// Column order of the table: PROG 330 … PROG 32A.
constexpr std::array<ProgrammeColumn, kProgrammeFieldCount - 1> kColumns = {{
    {"A332", "DES-330", "B332", "DEG330-"}, {"A343", "DES-340", "B343", "DEG340-"},
    {"A359", "DES-350", "B359", "DEG350-"}, {"A388", "DES-380", "B388", "DEG380-"},
    {"A772", "DES-772", "B772", "DEG772-"}, {"A77W", "DES-773", "B77W", "DEG773-"},
    {"A77X", "DES-77F", "B77X", "DEG77F-"}, {"A789", "DES-787", "B789", "DEG787-"},
    {"A318", "DES-318", "B318", "DEG318-"}, {"A319", "DES-319", "B319", "DEG319-"},
    {"A320", "DES-320", "B320", "DEG320-"}, {"A321", "DES-321", "B321", "DEG321-"},
    {"A32A", "DES-32A", "B32A", "DEG32A-"},
}};

// The order in which the alternate pass visits the columns (indexes into kColumns): 330, 340,
// 772, 773, 77F, 318, 319, 320, 321, 32A, 380, 350, 787.
constexpr std::array<std::size_t, kColumns.size()> kAlternateOrder = {0, 1, 4, 5, 6, 8, 9, 10, 11, 12, 3, 2, 7};

} // namespace

std::string RetireFlottesIGO(std::string& igo, std::string_view iata) {
    // The text opens with ";", so parts[0] is empty and the first line stands in parts[1];
    // `highest` is then the number of lines.
    std::vector<std::string> parts = Split(igo, ";");
    const std::size_t highest = parts.empty() ? 0 : parts.size() - 1;
    if (highest > kStudyFieldCount) {
        igo.clear();
        for (std::size_t k = 0; k <= kStudyFieldCount; ++k) {
            igo += parts[k] + ";";
        }
    }
    for (std::size_t slot = 1; slot <= kStudyFieldCount; ++slot) {
        const char* type = kSlotTypes[slot - 1];
        if (!type || slot > highest) {
            continue;
        }
        const std::string prefix = std::string(iata) + " " + type;
        // The prefix is seven characters for a three-letter code, such as "CDG 318". The test
        // reads the parts as split before any cleaning, so an earlier removal does not disturb the
        // slots after it.
        if (Left(parts[slot], 7) == prefix) {
            eraseAll(igo, prefix);
        }
    }
    if (!igo.empty() && igo.front() == ';') {
        igo = trimmed(std::string_view(igo).substr(1));
        if (!igo.empty() && igo.back() == ';') {
            igo.pop_back();
            igo = trimmed(igo);
        }
    }
    // With two lines one ";" is left between them and ten are added: eleven separators, hence
    // twelve fields.
    if (highest < kStudyFieldCount) {
        igo.append(kStudyFieldCount - highest, ';');
    }
    return igo;
}

std::array<std::string, kStudyFieldCount> studyFields(const StudiesFile* studies, std::string_view iata) {
    std::array<std::string, kStudyFieldCount> fields;
    if (!studies || iata.size() != 3 || iata == "---" || !studies->codes().contains(std::string(iata))) {
        return fields;
    }
    std::string text;
    for (const StudyLine& line : studies->lines()) {
        if (line.fields.empty() || line.fields[0] != iata) {
            continue;
        }
        std::string joined;
        for (std::size_t i = 0; i < line.fields.size(); ++i) {
            joined += (i > 0 ? " " : "") + line.fields[i];
        }
        text += ";" + joined;
    }
    if (text.empty()) {
        return fields;
    }
    RetireFlottesIGO(text, iata);
    // Always twelve columns: a twelfth line that cleaning left empty would otherwise lose its
    // field with the trailing ";" and shift the columns after it.
    const std::vector<std::string> parts = Split(text, ";");
    for (std::size_t i = 0; i < kStudyFieldCount && i < parts.size(); ++i) {
        fields[i] = parts[i];
    }
    return fields;
}

std::array<std::string, kProgrammeFieldCount> programmeFields(const std::vector<std::string>& entries) {
    std::array<std::string, kColumns.size()> destination, alternate;
    int use = 99;
    for (const std::string& entry : entries) {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            if (entry.find(kColumns[c].destinationMark) != std::string::npos) {
                destination[c] = kColumns[c].destinationValue;
                use = 0;
            }
        }
    }
    // The destination pass must be complete before this one, since a column already holding a
    // destination takes no alternate. The first entry with text after its mark keeps the column.
    for (const std::string& entry : entries) {
        for (std::size_t c : kAlternateOrder) {
            if (destination[c].empty() && alternate[c].empty() &&
                entry.find(kColumns[c].alternateMark) != std::string::npos) {
                alternate[c] = Mid(entry, 5);
                if (!alternate[c].empty()) {
                    const char last = alternate[c].back();
                    // The order is the last character alone, and anything but a digit counts as 0.
                    // A destination has already set `use` to 0, which the minimum keeps.
                    const int order = last >= '0' && last <= '9' ? last - '0' : 0;
                    use = std::min(use, order);
                }
            }
        }
    }
    std::array<std::string, kProgrammeFieldCount> fields;
    fields[0] = std::to_string(use);
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        std::string value;
        if (!alternate[c].empty()) {
            value = kColumns[c].alternatePrefix + trimmed(alternate[c]);
        }
        if (!destination[c].empty()) {
            value = destination[c];
        }
        fields[c + 1] = value;
    }
    return fields;
}

} // namespace orb
