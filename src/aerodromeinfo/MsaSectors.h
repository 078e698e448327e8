#pragma once
// Decoding one MSA record (ARINC 424, column c = character c of the text) into the sector lines
// of the numeric MSA frame (TMSA), the distinct radii (List5) and what the record's
// magnetic/true indicator does to the "Nord Magnétique" box (Check7).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// One decoded sector. Bearings are towards the centre, whole degrees as written.
struct MsaSector {
    std::string fromText;   // columns p..p+2, "000"
    std::string toText;     // columns p+3..p+5, "090"
    int altitudeFt = 0;     // columns p+6..p+8 in hundreds of feet, x 100
    std::string radiusText; // columns p+9..p+10, "25"
    std::string line;       // the TMSA(k) line: "000° - 090° - 2500' 25Nm"
};

// What the record's column 120 does to the "Nord Magnétique" box (Check7).
enum class MagneticNorthEffect {
    None,             // any other character, or none: the box is left as it is
    EnableKeepTick,   // "M": enabled, its tick unchanged
    UntickAndDisable, // "T": unticked and disabled
};

struct MsaSectorList {
    std::string centre;                  // TMSA(0): columns 14-18, trimmed
    std::vector<MsaSector> sectors;      // the defined sectors of 1 to 7, up to the first altitude of 0
    std::array<std::string, 7> sectorLines; // TMSA(1)..: the lines of `sectors` in order, "" beyond the last
    std::string aerodrome;               // TMSA(8): columns 7-10, shown even when empty
    std::vector<std::string> radiusTexts;   // List5: distinct radius texts "25Nm", first appearance order
    MagneticNorthEffect northEffect = MagneticNorthEffect::None;
};

// Decodes one MSA text (List3 item); an empty or short text gives no sector, empty identifiers
// and no effect on the box. Columns after 120 are not read. A sector whose altitude reads "999" is
// not defined and is passed over: it has no line, no radius and no drawing. Decoding stops at the
// first sector whose altitude reads 0 (blank, or not starting with a digit), even when later
// sectors hold data.
MsaSectorList ListeMSA(std::string_view msaText);

} // namespace orb
