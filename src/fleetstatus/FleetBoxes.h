#pragma once
// The fleet boxes of the audit panel: one per programme type code beginning with "3" or "7", in
// the programme's order, captioned with the ICAO type the code stands for.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// Whether a programme type code gets a fleet box ("320", "77W"; not "FAM320", "**ALL**", "744"
// does).
bool hasFleetBox(std::string_view programmeCode);

// The caption of a box: "A" + the code for codes beginning with "3" ("343" gives "A343"), "B772",
// "B773", "B77F", "B787" for "772", "77W", "77X", "789"; nullopt for another code (the box keeps
// the caption it had).
std::optional<std::string> fleetBoxCaption(std::string_view programmeCode);

} // namespace orb
