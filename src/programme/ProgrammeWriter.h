#pragma once
// Writes the programme file of a cycle from the loaded schedule: one row per station and aircraft
// type with the station's catalogue alternates, the approximate number of flights, the first
// flight's date and the sister airline's mark.
#include "programme/FlightSearch.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr std::size_t kProgrammeAlternateSlots = 12;

struct ProgrammeWriterInputs {
    std::function<std::string(std::string_view iata)> icaoOf;                  // "" when unknown
    std::function<std::string(std::string_view icao)> iataOf;                  // "" when unknown
    std::function<std::vector<std::string>(std::string_view icao)> alternatesOf; // catalogue order
    std::string origin; // the origin station of the network view; empty or "*" for all
    std::string period; // "DD/MM/YYYYxDD/MM/YYYY" of the loaded schedule, empty without one
    // Told before each station is written: its position from 0 and the number of stations.
    std::function<void(std::size_t station, std::size_t stations)> progress;
    // Asked after the header, after each station's flights were searched and after each of its
    // types (where a window lets its events run); true ends the writing there. May be empty.
    std::function<bool()> stopAsked;
};

struct ProgrammeText {
    std::string text;                     // CR LF lines, header first, ending with an empty line
    std::vector<std::string> stationsCut; // stations with more catalogue alternates than slots
    bool stopped = false;                 // `stopAsked` ended it: the text is not whole
};

// Stations are the ICAO codes of the arrival stations, in sorted-list order, each with its
// arriving types in the same order. A station's alternates beyond the 12 slots are left out (so
// the count and type always stand in fields 14 and 15) and the station is named in stationsCut.
ProgrammeText programmeText(const ScheduleIndex& schedule, const ProgrammeWriterInputs& in);

struct ProgrammeWriteResult {
    bool written = false;
    std::string message; // French; empty when written with nothing to say
    // Written: the stations whose alternates were cut, which the message heads ("Seuls les …
    // pour :").
    std::vector<std::string> stationsCut;
};

// Writes Programme<cycle>.csv into `folder` whole or not at all, in Windows-1252. Without loaded
// legs, or once stopped, nothing is written, so an empty or cut file never replaces a good one.
// The message heads the stations whose alternates were cut, or says why nothing was written.
ProgrammeWriteResult writeProgrammeFile(const std::filesystem::path& folder, std::string_view cycle,
                                        const ScheduleIndex& schedule, const ProgrammeWriterInputs& in);

} // namespace orb
