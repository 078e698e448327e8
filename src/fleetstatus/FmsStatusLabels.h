#pragma once
// The FMS coverage labels LabFMS(0..8) and the AMM labels Label108(0..4) of an aerodrome, from
// the categories of the FMS content file.
#include "aerodromeinfo/StatusPanelView.h"
#include "fmscontent/FmsContent.h"

#include <array>
#include <string_view>

namespace orb {

// Every fleet's label from its reset state through the categories that hold the aerodrome (the
// last one in table order wins), then the choice between the split 777 labels and the whole-777
// label. `fms` may be null: no category holds anything.
std::array<StatusLabel, kFmsLabelCount> fmsCoverage(const FmsContent* fms, std::string_view icao);

// The AMM and sister-airline labels, stacked upwards from 4770 twips in steps of 225.
std::array<AmmLabel, kAmmLabelCount> ammLabels(const FmsContent* fms, std::string_view icao);

} // namespace orb
