#pragma once
// Captions of FMS category keys in the exports and comparison reports, in three sets: the key
// itself, the fleet description, or the key with its fleet code replaced by the customer code.
#include <string>
#include <string_view>

namespace orb {

enum class FmsCaptionSet { Normal = 0, Fleets = 1, Admin = 2 };

// The caption of `key` in `set`; empty when the set has none for the key. Fleet descriptions
// need the exact key (case included); the customer codes replace, at every place, the first of
// their codes found in the key.
std::string fmsCategoryCaption(std::string_view key, FmsCaptionSet set);

} // namespace orb
