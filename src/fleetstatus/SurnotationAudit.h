#pragma once
// The status versus programme audit ("Surnotation Manexiale"): per fleet family, the aerodromes
// the status file rates as destination (3) or alternate (2) for one of the family's types while
// the programme uses them neither as destination nor as alternate of the family, each with its
// FMS coding level; the same pass gathers the family's aerodromes of best status 1 and 0.
#include "fleetstatus/AuditInputs.h"
#include "fleetstatus/StatusFile.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orb {

struct FleetFamily {
    int box;                       // Check9(box) of the audit panel
    int infoSupButton;             // Command26(index)
    const char* programmeCode;     // "318319320321"
    std::vector<const char*> keys; // "ST318-", "ST319-"…
    const char* label;             // "Famille 320"
    const char* fmsType;           // "A320"
    const char* pageName;          // "320"
};

// The six families in the order the audit runs them: 320, 330/340, 380, 350, 777, 787.
const std::array<FleetFamily, 6>& fleetFamilies();

enum class SurnotationClass { Infra3NoDestNoDeg, Infra3NoDest, Infra2NoDeg };

struct SurnotationRow {
    std::string icao;
    SurnotationClass kind = SurnotationClass::Infra3NoDestNoDeg;
    std::string level;          // FMS coding level; empty when the weight option is off
    std::optional<long> weight; // FMS weight; nullopt when unknown or the option is off
};

struct SurnotationOptions {
    bool toDestinations = false; // Check9(0): report "Infra3NoDest"
    bool toAlternates = false;   // Check9(1): report "Infra2NoDeg"
    bool fmsWeight = false;      // Check9(7) "Poids FMS"
};

struct FamilyFindings {
    const FleetFamily* family = nullptr;
    std::vector<SurnotationRow> rows;  // in status-file order
    std::vector<std::string> adequate; // best status 1
    std::vector<std::string> none;     // best status 0
    bool stopped = false;
};

// One family over every record of the status file (a null file gives no row). `stop` is asked
// before each record. `levels` may be null (no FMS content: level "RIEN").
FamilyFindings verifySurnotation(const StatusFileIndex* status, const FleetFamily& family, const FamilyUse& use,
                                 const SurnotationOptions& options, const FmsLevels* levels,
                                 const std::function<bool()>& stop);

// "Infra3NoDestNoDeg"…
const char* surnotationClassName(SurnotationClass kind);

// One row: plain "Famille 320 LFPG Infra3 Ni Destination ni Degagement(Complet) 57", or in ";"
// form "Famille 320;LFPG;Infra3NoDestNoDeg;(Complet);57" (a level holding a blank stays one field).
std::string surnotationRowText(const FamilyFindings& family, const SurnotationRow& row, bool csv);

// The whole report: the title line, per family its heading, its rows and an empty line. Lines
// end with CR LF.
std::string surnotationReport(std::string_view cycle, const std::vector<FamilyFindings>& families, bool csv);

} // namespace orb
