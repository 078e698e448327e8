/*
 * Compares the statuses an aerodrome holds for a fleet family with the use made of it as
 * destination or alternate, and reports those rated above that use. verifySurnotation makes one
 * pass over the records for one family and collects at most one row per record, plus the codes
 * whose best status is 1 or nothing. surnotationReport then turns the findings of several families
 * into text, row by row through surnotationRowText.
 */
#include "fleetstatus/SurnotationAudit.h"

#include "common/CsvField.h"
#include "common/VbText.h"

#include <algorithm>

namespace orb {
namespace {

// Level "3" with weight 120 gives "(3) 120", without weight "(3) "; an empty level gives nothing,
// even if a weight is set.
std::string levelText(const SurnotationRow& row) {
    if (row.level.empty()) {
        return {};
    }
    return "(" + row.level + ") " + (row.weight ? std::to_string(*row.weight) : std::string());
}

} // namespace

const std::array<FleetFamily, 6>& fleetFamilies() {
    // Built once and returned by reference, so the pointer FamilyFindings keeps to one of these
    // entries stays valid. Each key must end with "-", because verifySurnotation cuts off the last
    // character.
    static const std::array<FleetFamily, 6> families = {{
        {2, 2, "318319320321", {"ST318-", "ST319-", "ST320-", "ST321-"}, "Famille 320", "A320", "320"},
        {3, 0, "332343", {"ST330-", "ST340-"}, "Fam 330/340", "A340", "330-340"},
        {4, 3, "388", {"ST380-"}, "Famille 380", "A380", "380"},
        {9, 5, "359", {"ST350-"}, "Famille 350", "A350", "350"},
        {5, 1, "77277W77X", {"ST772-", "ST773-", "ST77F-"}, "Famille 777", "B772", "777"},
        {6, 4, "789", {"ST787-"}, "Famille 787", "B787", "787"},
    }};
    return families;
}

const char* surnotationClassName(SurnotationClass kind) {
    switch (kind) {
    case SurnotationClass::Infra3NoDestNoDeg: return "Infra3NoDestNoDeg";
    case SurnotationClass::Infra3NoDest: return "Infra3NoDest";
    case SurnotationClass::Infra2NoDeg: return "Infra2NoDeg";
    }
    return "";
}

FamilyFindings verifySurnotation(const StatusFileIndex* status, const FleetFamily& family, const FamilyUse& use,
                                 const SurnotationOptions& options, const FmsLevels* levels,
                                 const std::function<bool()>& stop) {
    FamilyFindings findings;
    findings.family = &family;
    // The family is already set, so the report still prints its heading.
    if (!status) {
        return findings;
    }
    for (const StatusRecord& record : status->records()) {
        // Asked before each record; what was found so far is kept and marked as stopped.
        if (stop && stop()) {
            findings.stopped = true;
            break;
        }
        const std::string code = Left(record.line, 4);
        const bool destination = use.destinations.contains(code);
        const bool alternate = use.alternates.contains(code);
        // These gather over all keys of the family, so one type is enough to raise a flag. At an
        // aerodrome used only as alternate, a 3 on ST320 sets threeNotDestination, while a 2 on
        // ST319 sets nothing.
        bool threeNotDestination = false, twoUnused = false, threeUnused = false;
        int best = 0;
        for (const char* key : family.keys) {
            // The family's keys end with "-"; the statuses are the tags the reader kept.
            const std::string_view k = std::string_view(key).substr(0, std::string_view(key).size() - 1);
            const bool three = record.hasStatus(k, StatusCode::Destination);
            const bool two = record.hasStatus(k, StatusCode::Alternate);
            threeNotDestination = threeNotDestination || (three && !destination);
            twoUnused = twoUnused || (two && !destination && !alternate);
            threeUnused = threeUnused || (three && !destination && !alternate);
            // Inside this loop `code` is a status and hides the aerodrome code of the same name.
            for (StatusCode code : record.codesOf(k)) {
                best = std::max(best, statusRank(code)); // 0 and X rank nothing
            }
        }
        // The best status over the whole family decides: 1 on one type and 2 on another is not
        // listed here. The search keeps a code repeated in the file from being listed twice.
        if (best == 1 && std::find(findings.adequate.begin(), findings.adequate.end(), code) == findings.adequate.end()) {
            findings.adequate.push_back(code);
        }
        // Takes in records with no status for the family as well as those with 0 or X.
        if (best == 0 && std::find(findings.none.begin(), findings.none.end(), code) == findings.none.end()) {
            findings.none.push_back(code);
        }
        std::optional<SurnotationClass> kind;
        // Must come first, because an unused 3 also sets threeNotDestination. No option switches
        // this class off.
        if (threeUnused) {
            kind = SurnotationClass::Infra3NoDestNoDeg;
        } else if (threeNotDestination) {
            // With the option off the record gets no row, even if twoUnused is set, since the
            // chain stops here.
            kind = options.toDestinations ? std::optional(SurnotationClass::Infra3NoDest) : std::nullopt;
        } else if (twoUnused) {
            kind = options.toAlternates ? std::optional(SurnotationClass::Infra2NoDeg) : std::nullopt;
        }
        if (!kind) {
            continue;
        }
        SurnotationRow row{code, *kind, {}, std::nullopt};
        if (options.fmsWeight) {
            // Without FMS levels the row says "RIEN" and has no weight; without the option the
            // level stays empty, which makes surnotationRowText leave both out.
            row.level = levels ? levels->level(code, family.fmsType) : "RIEN";
            row.weight = levels ? levels->weight(code) : std::nullopt;
        }
        findings.rows.push_back(std::move(row));
    }
    return findings;
}

std::string surnotationRowText(const FamilyFindings& family, const SurnotationRow& row, bool csv) {
    const std::string label = family.family ? family.family->label : "";
    if (csv) {
        std::string text = spreadsheetCsvField(label) + ";" + spreadsheetCsvField(row.icao) + ";" +
                           surnotationClassName(row.kind) + ";";
        // A row without level ends after the class and its ";", so it has fewer cells than a row
        // with one.
        if (!row.level.empty()) {
            text += quotedCsvField("(" + row.level + ")") + ";" + (row.weight ? std::to_string(*row.weight) : "");
        }
        return text;
    }
    const char* plain = row.kind == SurnotationClass::Infra3NoDestNoDeg ? " Infra3 Ni Destination ni Degagement"
                        : row.kind == SurnotationClass::Infra3NoDest     ? " Infra3 pas de destination prévue. "
                                                                          : " Infra2 pas en dégagement de desti. ";
    return label + " " + row.icao + plain + levelText(row);
}

// The title and the "----" headings are written in CSV mode too, and a family without rows keeps
// its heading and blank line.
std::string surnotationReport(std::string_view cycle, const std::vector<FamilyFindings>& families, bool csv) {
    std::string text = "Surnotation Manexiale au cycle: " + std::string(cycle) + "\r\n";
    for (const FamilyFindings& family : families) {
        text += "---- " + std::string(family.family ? family.family->label : "") + " ----\r\n";
        for (const SurnotationRow& row : family.rows) {
            text += surnotationRowText(family, row, csv) + "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

} // namespace orb
