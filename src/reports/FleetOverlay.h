#pragma once
// The fleet overlay of the e-RM briefing product, "airport_overlay.xml": per aerodrome of the
// status file and per fleet a colour and a symbol (red emergency where the fleet's status is 0,
// orange where the aerodrome is on the orange security list, green otherwise), then the three
// symbols as SVG discs. UTF-8 declared, written in ASCII.
#include "fleetstatus/SecurityList.h"
#include "fleetstatus/StatusFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb {

inline constexpr const char* kFleetOverlayFileName = "airport_overlay.xml";

// "coinfo_" + cycle + "_zq.zip".
std::string fleetOverlayArchiveName(std::string_view cycle);

// The lines of one aerodrome (each ended by CR LF), one per fleet; none for a line without a
// code. A fleet without a status tag in the record (fleetStatusCode) has no usable status: the
// emergency symbol.
std::string fleetOverlayLines(const StatusRecord& record, const SecurityList& security);

// The whole file, CR LF line ends and one after the last line: the lines of each record, in file
// order.
std::string fleetOverlayXml(const std::vector<const StatusRecord*>& records, const SecurityList& security);

} // namespace orb
