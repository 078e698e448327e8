// The audits, the global synthesis and the reports read the programme file through one reader:
// on the sample's programme file they name the same destinations for every type. (The synthesis
// takes its programme entries from programmeRoles, as the aerodrome report does.)
#include "common/DataFiles.h"
#include "common/TextFile.h"
#include "fleetstatus/AuditAdapters.h"
#include "fleetstatus/SurnotationAudit.h"
#include "programme/ProgrammeRoles.h"
#include "programme/ProgrammeTypeLists.h"
#include "suitability/PavementProgramme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace orb {
namespace {

namespace fs = std::filesystem;
using Codes = std::set<std::string>;

// Compares, type by type, the station sets obtained from the role entries, the pavement types, the
// type lists and the audit families. The role entries serve as the reference for the other three.
TEST(ProgrammeDestinations, AuditsSynthesisAndReportsNameTheSameDestinations) {
    // Counts the files that matched; without the check at the end, a folder holding no programme
    // file would let the test pass having compared nothing.
    std::size_t files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(ORBELINS_SAMPLE_DIR))) {
        const std::string name = entry.path().filename().string();
        if (!globMatchIgnoreCase("Programme*.csv", name)) {
            continue;
        }
        ++files;
        // Declared before the objects built from it, because the families are given its address
        // and it must outlive them.
        const ProgrammeFile file = ProgrammeFile::parseBytes(readFileBytes(entry.path()).value());
        const ProgrammeFileFamilies families(&file, 10);
        const ProgrammeTypes pavement = ProgrammeTypes::of(file);
        const ProgrammeTypeLists typeLists = programmeTypeLists(file);
        // A set, so a station served by many rows is examined once.
        Codes stations;
        for (std::size_t row = 0; row < file.rowCount(); ++row) {
            stations.emplace(file.field(row, programmefield::kDestination));
        }
        ASSERT_FALSE(stations.empty()) << name;
        EXPECT_TRUE(file.skipped().empty()) << name << ": " << programmeSkippedNote(file);

        std::size_t destinations = 0;
        for (const std::string& type : families.typeCodes()) {
            Codes reports, pavementWindow, sisterOnly;
            for (const std::string& station : stations) {
                const auto entries = programmeRoles(file, station, {}).entries;
                // The whole entry must equal "A" plus the type, so an entry that carries anything
                // after the type does not count.
                if (std::find(entries.begin(), entries.end(), "A" + type) != entries.end()) {
                    reports.insert(station);
                }
                const auto& types = pavement.typesOf(station);
                if (std::find(types.begin(), types.end(), type) != types.end()) {
                    pavementWindow.insert(station);
                }
            }
            // The audits leave out the sister airline's 343 rows; a station they alone serve is
            // a destination of the reports only.
            for (const std::string& station : reports) {
                // Becomes true once one row has the station in field 0, carries this type and is
                // not a 343 row of the sister airline. For types other than 343 the airline plays
                // no part.
                bool other = false;
                for (const ProgrammeField& at : file.fieldsHolding(station)) {
                    const auto types = file.types(at.row);
                    const bool ofType = std::find(types.begin(), types.end(), type) != types.end();
                    other = other || (at.field == 0 && ofType && !(type == "343" && file.sisterAirline(at.row)));
                }
                if (!other) {
                    sisterOnly.insert(station);
                }
            }
            Codes expectedAudit;
            // The algorithm needs both ranges sorted, which the sets guarantee.
            std::set_difference(reports.begin(), reports.end(), sisterOnly.begin(), sisterOnly.end(),
                                std::inserter(expectedAudit, expectedAudit.end()));
            const auto use = families.familyUse(type);
            // Turning the audit's list into a set makes the comparison independent of order and
            // repeats.
            EXPECT_EQ(Codes(use.destinations.begin(), use.destinations.end()), expectedAudit) << name << " " << type;
            EXPECT_EQ(pavementWindow, reports) << name << " " << type;
            // Only types that have a slot can be compared with the type lists; for others this
            // loop finds no match and checks nothing.
            for (std::size_t slot = 0; slot < kTypeSlotCount; ++slot) {
                if (typeSlotCode(slot) == type) {
                    Codes listed;
                    // The first text of a slot holds one station code per line.
                    for (const std::string& code : splitLines(typeLists[slot][0])) {
                        listed.insert(code);
                    }
                    EXPECT_EQ(listed, reports) << name << " " << type;
                }
            }
            destinations += reports.size();
        }
        // Guards against every set being empty, in which case all the comparisons above would
        // agree without proving anything.
        EXPECT_GT(destinations, 0u) << name;

        // A family's destinations are those of its types.
        for (const FleetFamily& family : fleetFamilies()) {
            Codes union_;
            // The family's code is a run of three-character types, taken at 0, 3, 6 and so on; a
            // six-character code gives two types. The bound keeps a shorter remainder from being
            // read as a type.
            for (std::size_t i = 0; i + 3 <= std::string_view(family.programmeCode).size(); i += 3) {
                const auto use = families.familyUse(std::string_view(family.programmeCode).substr(i, 3));
                union_.insert(use.destinations.begin(), use.destinations.end());
            }
            // The audit gets the whole run at once here, and must return the union of what it
            // returned for the single types.
            const auto use = families.familyUse(family.programmeCode);
            EXPECT_EQ(Codes(use.destinations.begin(), use.destinations.end()), union_) << name << " " << family.label;
        }
    }
    EXPECT_GT(files, 0u);
}

} // namespace
} // namespace orb
