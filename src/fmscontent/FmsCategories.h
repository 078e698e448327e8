#pragma once
// The coding categories of the FMS content file: per category (a section such as "772-Des" or
// "AMM787") and aerodrome code, the value written there; "1" means the category holds the
// aerodrome. Served by a profile index of ZQ<cycle>.ini until the FMS content editor lands.
#include "common/ProfileIndex.h"

#include <string>
#include <string_view>

namespace orb {

class FmsCategories {
  public:
    virtual ~FmsCategories() = default;
    // The value of the aerodrome in a category; empty when absent.
    virtual const std::string& value(std::string_view category, std::string_view icao) const = 0;
    // Whether the value is exactly "1" ("01", "true" or "2" do not count).
    bool holds(std::string_view category, std::string_view icao) const { return value(category, icao) == "1"; }
};

// The categories read from a profile index (names without regard to case).
class ProfileFmsCategories : public FmsCategories {
  public:
    explicit ProfileFmsCategories(const ProfileIndex& profile) : profile_(profile) {}
    const std::string& value(std::string_view category, std::string_view icao) const override {
        return profile_.value(category, icao);
    }

  private:
    const ProfileIndex& profile_;
};

// No category holds any aerodrome (a missing file).
class NoFmsCategories : public FmsCategories {
  public:
    const std::string& value(std::string_view, std::string_view) const override {
        static const std::string kNone;
        return kNone;
    }
};

} // namespace orb
