#pragma once
// The audit inputs served from the files the program already reads: the programme file of the
// cycle (its families, type codes and stations) and the FMS content categories (coding levels).
#include "fleetstatus/AuditInputs.h"
#include "fmscontent/FmsContent.h"
#include "programme/ProgrammeFile.h"

namespace orb {

// A null file is a cycle without programme. Rows count for a family when their type (field 15)
// occurs in the family code, except 343 rows marked "DestiKivo" (field 23); the destination is
// field 0, the alternates fields 2 onwards, `alternatesPerRow` of them (Text12, 10 by default).
class ProgrammeFileFamilies : public ProgrammeFamilies {
  public:
    explicit ProgrammeFileFamilies(const ProgrammeFile* file, std::size_t alternatesPerRow = 10)
        : file_(file), alternatesPerRow_(alternatesPerRow) {}
    bool present() const override { return file_ != nullptr; }
    std::vector<std::string> typeCodes() const override;
    std::vector<std::string> stations(std::string_view typeCode) const override;
    FamilyUse familyUse(std::string_view familyCode) const override;

  private:
    const ProgrammeFile* file_;
    std::size_t alternatesPerRow_;
};

// The coding level of the last section of the type that holds the aerodrome ("Complet",
// "Diverting", "Dest RCF"…), "RIEN" when none does or the type is not listed; no weight table.
class CategoryFmsLevels : public FmsLevels {
  public:
    explicit CategoryFmsLevels(const FmsContent& fms) : fms_(fms) {}
    std::string level(std::string_view icao, std::string_view icaoType) const override;
    std::optional<long> weight(std::string_view) const override { return std::nullopt; }

  private:
    const FmsContent& fms_;
};

} // namespace orb
