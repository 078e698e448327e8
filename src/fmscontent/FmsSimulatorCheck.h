#pragma once
// The 777 simulators' requirements: the aerodromes of EXIGENCE_SIMU.TXT must stay coded in a
// full, first-alternate, RCF or special-need 777-300 category of the FMS content file.
#include "fmscontent/FmsContent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr const char* kSimulatorRequirementsFile = "EXIGENCE_SIMU.TXT";

// The coverage value of `code` for a type ("B772", "B773", "B77F", "A330", "A340", "A380", "B787",
// "A318" to "A321", "744"): nullopt for a destination or whole-fleet category ("-Des", "-All"),
// else a Windows colour; the last category in the type's order that codes it wins; 255 when none.
std::optional<int> fmsSimulatorCoverage(const FmsContent& content, std::string_view code, std::string_view type);

// The codes of the requirements text, one per line, blanks around them and empty lines skipped,
// in file order.
std::vector<std::string> simulatorRequirementCodes(std::string_view requirementsText);

// The codes of the requirements text whose 777-300 coverage is not enough, in file order.
std::vector<std::string> simulatorShortfalls(const FmsContent& content, std::string_view requirementsText);

// The message of the check: the shortfalls one per line, or that there is no problem.
std::string simulatorReport(const std::vector<std::string>& shortfalls);

} // namespace orb
