#pragma once
// The audit inputs served from the files the program already reads: the programme file of the
// cycle (its families, type codes and stations) and the FMS content categories (coding levels).
#include "aerodromes/AerodromeFile.h"
#include "fleetstatus/AuditInputs.h"
#include "fmscontent/FmsContent.h"
#include "programme/ProgrammeFile.h"

namespace orb {

// A null file is a cycle without programme. Rows count for a family as familyDestinations takes
// them (the programme file's one reading of rows and types); the destination is field 0, the
// alternates fields 2 onwards, `alternatesPerRow` of them (Text12, 10 by default).
class ProgrammeFileFamilies : public ProgrammeFamilies {
  public:
    explicit ProgrammeFileFamilies(const ProgrammeFile* file, std::size_t alternatesPerRow = 10)
        : file_(file), alternatesPerRow_(alternatesPerRow) {}
    bool present() const override { return file_ != nullptr; }
    std::vector<std::string> typeCodes() const override;
    std::vector<std::string> stations(std::string_view typeCode) const override;
    FamilyUse familyUse(std::string_view familyCode) const override;
    std::array<std::vector<IncompleteCoding>, kFamilyRanks>
    incompleteCoding(std::string_view familyCode,
                     const std::function<std::string(std::string_view code)>& levelOf) const override;
    std::string skippedNote() const override;

  private:
    const ProgrammeFile* file_;
    std::size_t alternatesPerRow_;
};

// The coding level of the last category of the type that holds the aerodrome ("Complet",
// "Diverting", "Dest RCF"…), "RIEN" when none does or the type has no level table; the weight is
// the number written after the code in the aerodrome file's "li" line (0 when none is written),
// nullopt for a code the aerodrome file does not hold or without aerodrome file.
class CategoryFmsLevels : public FmsLevels {
  public:
    CategoryFmsLevels(const FmsContent& fms, const AerodromeIndex* aerodromes) : fms_(fms), aerodromes_(aerodromes) {}
    std::string level(std::string_view icao, std::string_view icaoType) const override;
    std::optional<long> weight(std::string_view icao) const override;

  private:
    const FmsContent& fms_;
    const AerodromeIndex* aerodromes_;
};

} // namespace orb
