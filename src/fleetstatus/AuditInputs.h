#pragma once
// What the programme audits read of the flight programme and the FMS content, as narrow
// interfaces: the audits stay plain functions over values, tests serve these in memory, and the
// programme window serves them from its files. The alternates catalogue is read as the programme
// window loads it (programme/AlternatesCatalogue.h).
#include "programme/FamilyDestinations.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orb {

// The programme lines of one aerodrome: "A332" (destination of that programme type), "B332 2"
// (its second alternate). An aerodrome outside the programme has none.
class ProgrammeLines {
  public:
    virtual ~ProgrammeLines() = default;
    virtual std::vector<std::string> linesOf(std::string_view icao) const = 0;
};

// The destinations and alternates a fleet family of the programme uses (ICAO codes).
struct FamilyUse {
    std::unordered_set<std::string> destinations;
    std::unordered_set<std::string> alternates;
};

// The schedule of the programme window: whether the cycle has a programme file, its type codes in
// order of first appearance ("318", "32A", "77W"…, groups left out), the stations (IATA codes) a
// type code serves, and what a family ("318319320321") uses as destinations and alternates.
class ProgrammeFamilies {
  public:
    virtual ~ProgrammeFamilies() = default;
    virtual bool present() const = 0;
    virtual std::vector<std::string> typeCodes() const = 0;
    virtual std::vector<std::string> stations(std::string_view typeCode) const = 0;
    virtual FamilyUse familyUse(std::string_view familyCode) const = 0;
    // The family's destinations and alternates (by rank) whose coding level, as `levelOf` gives
    // it ("OK" when complete), is not complete; none by default.
    virtual std::array<std::vector<IncompleteCoding>, kFamilyRanks>
    incompleteCoding(std::string_view /*familyCode*/,
                     const std::function<std::string(std::string_view code)>& /*levelOf*/) const {
        return {};
    }
    // What the audit reports say of the programme lines left out; empty when none was.
    virtual std::string skippedNote() const { return {}; }
};

// The FMS coverage the audits report: the coding level of an aerodrome for an ICAO type
// ("Complet", "Dest RCF", "RIEN" when no section holds it) and its weight in the FMS database
// (a line count; nullopt when unknown).
class FmsLevels {
  public:
    virtual ~FmsLevels() = default;
    virtual std::string level(std::string_view icao, std::string_view icaoType) const = 0;
    virtual std::optional<long> weight(std::string_view icao) const = 0;
};

} // namespace orb
