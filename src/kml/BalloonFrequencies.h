#pragma once
// The radio part of an aerodrome placemark's balloon, as HTML: the communication frequencies with
// their service written out in words, the ILS and localizer lines, the navaids of the runway chart,
// and a "D-ATIS" mark for the aerodromes of the data-link ATIS list.
#include "aerodromeinfo/AerodromeDisplay.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace orb::kml {

// The aerodromes of DATIS.CSV: every word of the file (runs of letters and digits). Read once per
// export run; a missing or unreadable file gives an empty list.
class DatisList {
public:
    DatisList() = default;
    static DatisList fromText(std::string_view text);
    static DatisList read(const std::filesystem::path& dataFolder);
    bool contains(std::string_view code) const { return codes_.count(std::string(code)) > 0; }

private:
    std::set<std::string, std::less<>> codes_;
};

// A frequency line with each service code replaced, as a whole word, by its words ("ATI 127.125"
// gives "ATIS 127.125"; "ATIS" stays "ATIS"; small letters are left alone).
std::string withServiceWords(std::string_view line);

// The piece: "<br/><B>Frequences COM :</B><BR/>" and a line per frequency, "<b>ILS:</b><br/>" and
// the ILS lines without their first three letters, "<b>Navaids:</b><br/>" and the navaids except
// "ILS/DME" lines; "Pas de données Frequences." when all three are empty. With `datis`, every
// whole word "ATIS" becomes the blue bold "D-ATIS" mark. Values are escaped for HTML.
std::string balloonFrequencies(const AerodromeDisplay& display, bool datis);

} // namespace orb::kml
