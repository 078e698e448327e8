/*
 * Checks each catalogue row's destination against the status file in six passes over the same
 * rows, one per section, and turns the findings into a report. The first five passes look for a
 * destination status below that of a destination; the last one looks at the alternates of
 * destinations at status 3. A set of destination and key pairs is shared by the passes, so what
 * one of the first five reports is not reported again. The text is built afterwards from the
 * findings and the number of sections started, which lets a stopped check still give a partial
 * report.
 */
#include "fleetstatus/CatalogueCheck.h"

#include "common/VbText.h"
#include "fleetstatus/StatusLookups.h"

#include <array>
#include <set>
#include <utility>

namespace orb {
namespace {

// Same order as kSectionCodes: the section number indexes both arrays.
constexpr std::array<const char*, kCatalogueSectionCount> kHeadings = {
    "Terrains en Catadeg mais STS 0",      "Terrains en Catadeg mais STS 1",
    "Terrains en Catadeg mais STS 2",      "Terrains en Catadeg mais STS 2(ERA)",
    "Terrains en Catadeg mais STS 3(RCF)", "Terrains dont les dégagements ne sont pas STS 2"};

constexpr std::array<StatusCode, kCatalogueSectionCount> kSectionCodes = {
    StatusCode::Emergency, StatusCode::Adequate, StatusCode::Alternate,
    StatusCode::Era,       StatusCode::Rcf,      StatusCode::Destination};

// Percentage where each section starts and the share it covers; the last one runs from 75 to 100.
constexpr int kBandStart[] = {0, 15, 30, 45, 60, 75};
constexpr int kBandWidth[] = {15, 15, 15, 15, 15, 25};

} // namespace

const char* catalogueSectionHeading(int section) { return kHeadings.at(static_cast<std::size_t>(section)); }

std::string keyTypeLabel(const std::string& key) {
    if (key.size() < 3 || key.compare(0, 2, "ST") != 0) {
        return key;
    }
    // The digit after "ST" picks the maker's letter: "ST772" starts with 7 and gives "B772",
    // "ST320" gives "A320".
    return (key[2] == '7' ? "B" : "A") + key.substr(2);
}

CatalogueCheck checkCatalogue(const StatusFileIndex* status, const AlternatesCatalogue& catalogue,
                              const std::optional<std::vector<std::string>>& fleetKeys, ProgressSink& sink) {
    const std::vector<CatalogueLine>& rows = catalogue.lines;
    CatalogueCheck check;
    check.rowsNotExamined = catalogue.skipped.size();
    // Counted once before the passes, since the section loop meets these rows six times. The
    // reader's skipped lines are already in the total.
    for (const CatalogueLine& row : rows) {
        if (row.destination.empty() || PP2ATT(row.type).empty()) {
            ++check.rowsNotExamined;
        }
    }
    const auto passes = [&](const std::string& key) {
        if (!fleetKeys) {
            return true;
        }
        for (const std::string& wanted : *fleetKeys) {
            if (wanted == key) {
                return true;
            }
        }
        return false;
    };
    std::set<std::pair<std::string, std::string>> listed; // destination and key already reported
    const std::size_t last = rows.empty() ? 1 : rows.size();
    for (int section = 0; section < kCatalogueSectionCount; ++section) {
        check.sectionsStarted = section + 1;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if ((i + 1) % 100 == 0) {
                // With 200 rows, row 100 of section 1 gives 100 * 15 / 200 = 7 by whole division,
                // plus 15, so 22.
                sink.progress(static_cast<int>((i + 1) * static_cast<std::size_t>(kBandWidth[section]) / last) +
                              kBandStart[section]);
            }
            // sectionsStarted already counts the current section, so its heading is printed even
            // when the stop comes at its first row.
            if (sink.stopRequested()) {
                check.stopped = true;
                return check;
            }
            const CatalogueLine& row = rows[i];
            const std::string key = PP2ATT(row.type);
            const StatusRecord* record = status && !row.destination.empty() ? status->find(row.destination) : nullptr;
            if (key.empty() || !record || !record->hasStatus(key, kSectionCodes[static_cast<std::size_t>(section)]) ||
                listed.contains({row.destination, key}) || !passes(key)) {
                continue;
            }
            CatalogueFinding finding{section, row.destination, key, {}, std::nullopt, std::nullopt};
            // The first five sections list a destination and key once, however many rows repeat
            // them. The last section doesn't add to the set, so each row with a poor alternate
            // gets its own line.
            if (section < kCatalogueSectionCount - 1) {
                listed.insert({row.destination, key});
            } else {
                std::string type = key;
                finding.alternateStatus = StatutTypeOACI(status, row.alternate, type);
                // An alternate without status is kept as a finding; the report then leaves the
                // number blank.
                if (finding.alternateStatus && *finding.alternateStatus >= 2) {
                    continue;
                }
                finding.alternate = row.alternate;
                if (row.distanceNm) {
                    finding.distanceNm = static_cast<long>(roundHalfEven(*row.distanceNm));
                }
            }
            check.findings.push_back(std::move(finding));
        }
    }
    return check;
}

std::string catalogueCheckText(const CatalogueCheck& check) {
    std::string text;
    for (int section = 0; section < check.sectionsStarted; ++section) {
        text += (section > 0 ? "\r\n" : "") + std::string(kHeadings[static_cast<std::size_t>(section)]) + "\r\n";
        for (const CatalogueFinding& f : check.findings) {
            if (f.section != section) {
                continue;
            }
            if (section < kCatalogueSectionCount - 1) {
                text += f.destination + "  " + keyTypeLabel(f.key) + "\r\n";
            } else {
                text += f.destination + " le dégagement " + f.alternate + " (" +
                        (f.distanceNm ? std::to_string(*f.distanceNm) : std::string("?")) +
                        " Nm) est statut " + (f.alternateStatus ? std::to_string(*f.alternateStatus) : "") +
                        " en " + keyTypeLabel(f.key) + "\r\n";
            }
        }
    }
    if (check.rowsNotExamined > 0) {
        text += "\r\n" + std::to_string(check.rowsNotExamined) +
                " ligne(s) du catalogue non examinée(s) : type sans statut, destination absente ou ligne incomplète.\r\n";
    }
    return text;
}

} // namespace orb
