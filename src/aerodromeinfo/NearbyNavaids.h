#pragma once
// The navaids around the aerodrome shown (List11) with the texts the chart's navaid list (List12)
// writes for them, so that the chart, the exports and the reports read one decoded entry.
#include "aerodromes/NavaidFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb {

// One navaid record: identifier|latitude|longitude|value|class|name|variation[|DME lat|DME lon]
struct NearbyNavaid {
    std::string record; // the List11 item: the navaid file line as read
    std::string ident;  // field 0
    double latDeg = 0;  // fields 1 and 2, North and East positive
    double lonDeg = 0;
    std::string value;          // field 3: frequency or channel, shown in parentheses
    std::string classCode;      // field 4
    std::string typeName;       // TypeNavaid(class), untrimmed ("VOR DME", "NDB ")
    bool identLabelled = false; // DecodeClasseNavaid(class): the chart prints the identifier
    std::string listLine;       // the List12 line: type name, " ", ident, " (", value, ")"
    bool hasDme = false;        // at least 9 fields, field 7 of 9 and field 8 of 10 characters
    double dmeLatDeg = 0;
    double dmeLonDeg = 0;
    std::string dmeListLine; // "DME - ident (value)"; the chart adds it only when no line of
                             // its list already holds "DME", the ident and the value
};

// Decodes one navaid record; missing fields are empty.
NearbyNavaid decodeNavaid(std::string_view record);

// The navaids in the one-degree squares around an aerodrome's position text, in file order. A
// position that does not read (readArincPosition) gives none (rather than the navaids around
// 0°N 0°E).
std::vector<NearbyNavaid> ChargeNavaidsProches(const NavaidIndex& navaids, std::string_view positionArinc);

} // namespace orb
