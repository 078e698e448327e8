#pragma once
// What the pavement window shows (the aerodrome, the cycle whose file it came from, the runway
// chosen, whether the user changed the runway's fields since) and what a request to show an
// aerodrome's runway changes of it. Every way of choosing an aerodrome or a runway (the lists, the
// typed codes, the runway list, "ACN/PCN", a line of the cycle comparison) asks through
// pavementLoad, so that whether the window reads, lists and judges again is decided in one place.
#include "suitability/PavementRunways.h"

#include <string>

namespace orb {

struct PavementShown {
    std::string code;            // the ICAO code asked for; empty before the first request
    std::string cycle;           // the cycle whose aerodrome file it was read from; likewise
    PavementAerodrome aerodrome; // as read (found or not)
    int runway = -1;             // the row of the runway list chosen; -1 for none
    bool fieldsEdited = false;   // the user changed a runway field since that runway was chosen
};

// The runway a request asks for.
enum class RunwayWanted {
    AsShown,    // the one chosen, when the aerodrome is shown from that cycle already; else the first
    First,      // the first of the list
    Designator, // the one of that designator, else the first
    Row,        // that row of the list
};

struct PavementRequest {
    std::string code;            // the ICAO code; for an IATA code, that of the aerodrome found
    std::string cycle;           // the cycle whose file `aerodrome` was read from
    PavementAerodrome aerodrome; // what that file gives for the code
    RunwayWanted runway = RunwayWanted::First;
    std::string designator = {}; // for RunwayWanted::Designator
    int row = -1;                // for RunwayWanted::Row
};

enum class PavementLoad {
    Nothing,   // the window shows what is asked: the runway chosen and the fields as they are
    Runway,    // the aerodrome is shown from that cycle: the runway asked for is chosen again
    Aerodrome, // another aerodrome, cycle or content: listed anew, the runway asked for chosen
};

// A request for the aerodrome and cycle shown (with the same content) changes nothing when it
// asks for the runway shown and the user left its fields as published; otherwise the runway asked
// for is chosen, and its published figures replace what the user typed.
PavementLoad pavementLoad(const PavementShown& shown, const PavementRequest& request);

// The row of `aerodrome`'s runway list that `request` asks for, `shownRow` being the row chosen
// when the list is the one shown (-1 else); -1 when the list is empty or the row does not exist.
int requestedRunwayRow(const PavementAerodrome& aerodrome, const PavementRequest& request, int shownRow);

} // namespace orb
