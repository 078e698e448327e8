#pragma once
// The FMS part of the programme window's documentation audit of one fleet family: the programme's
// destinations and alternates whose FMS coding is not complete, the adequate (status 1) aerodromes
// with too little or too much coding, and the status 0 aerodromes coded in the FMS, as an HTML
// fragment whose level words end up in plain French.
#include "fmscontent/FmsContent.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

struct FmsGapsInput {
    std::string familyKey; // the "Info Sup" button: "330-340", "777", "320", "380", "787", "350"
    // TexDeg(1..7): element 1 the destinations, 2 to 7 the alternates by rank; each line a code, a
    // blank and a level, ended by CR LF. Element 0 is not read.
    std::array<std::string, 8> gapLists;
    std::string adequateCodes; // TexADQ: status 1 codes, each followed by "|"
    std::string status0Codes;  // Tex0: status 0 codes, each followed by "|"
    bool includeSuperfluous = false; // Check10 "Inclure les données superflues FMS"
};

struct FmsGaps {
    std::string fragment;
    std::vector<std::string> workingList; // List20: "code level" items left by the last section
};

// The family of the level lookup for a family key ("777" -> "77277W77X"...); empty for another.
std::string gapFamilyOf(std::string_view familyKey);

// `name(code)` is the export window's name of an aerodrome; the part before its last hyphen is
// written, escaped. `stop()` is polled before each listed line (a stop ends the list in hand and
// the next sections are still headed).
FmsGaps fmsGaps(const FmsContent& content, const FmsGapsInput& in,
                const std::function<std::string(const std::string& code)>& name,
                const std::function<bool()>& stop = {});

} // namespace orb
