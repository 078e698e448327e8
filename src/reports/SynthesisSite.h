#pragma once
// The briefing synthesis site of a cycle: beside the briefing pages of every listed aerodrome, a
// framed site (a banner, an index of the aerodromes on the left, the page chosen on the right).
// And the thumbnail album. Pages are UTF-8, declared, every text escaped.
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// One row of the index.
struct SiteRow {
    std::string icao; // T(0)
    std::string iata; // T(1), "---" when none
    std::string name; // T(2)
};

// "EXP" + cycle: the site's folder in the data folder.
std::string synthesisFolderName(std::string_view cycle);

// The progress caption of a walk: `percent` with the pattern "00.0" and " %" ("07.5 %").
std::string walkProgressCaption(double percent);

std::string synthesisIndexHtml(const std::vector<SiteRow>& rows);     // Synt.html
std::string synthesisBannerHtml();                                    // ouv.html
std::string synthesisEmptyPageHtml();                                 // vide.html
std::string synthesisFramesetHtml(std::string_view cycle);            // Synthese.html, the site opened

// Images.html of the thumbnail album: the legend, then the thumbnails `<ICAO>.jpg` of `codes`,
// three to a row.
std::string albumHtml(const std::vector<std::string>& codes);

} // namespace orb
