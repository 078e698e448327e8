#pragma once
// The infrastructure level of each aerodrome in a cycle's fleet status file
// ("StatusPPV2612.txt"): the badge caption "Infra:0".."Infra:4", or "Inconnu" without a level.
// A record is the line whose first four characters are the aerodrome's code; a record with
// several "|PPVn" tags has the highest.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orb {

// "StatusPPV" + cycle + ".txt".
std::string statusFileName(std::string_view cycle);

class StatusLevels {
  public:
    // Reads a whole status file; lines may end with CR LF or LF, the last one without.
    static StatusLevels parse(std::string_view text);
    // The level 0 to 4 of an aerodrome; nullopt without a record or without a "|PPVn" tag.
    std::optional<int> levelOf(std::string_view icao) const;

  private:
    std::unordered_map<std::string, std::optional<int>> levels_;
};

// "Infra:3", or "Inconnu" for no level.
std::string infrastructureCaption(std::optional<int> level);

} // namespace orb
