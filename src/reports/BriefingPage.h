#pragma once
// The briefing page of one aerodrome: a header table with its identity, then, as the export
// boxes ask, its MSA and chart pictures and its lists (frequencies, navaids, runways with minima,
// ILS, procedures). Built from the aerodrome display's value object; every text is escaped, the
// page is UTF-8 and says so. Service codes of the frequencies are written out as words, each only
// where it stands as a whole word (so "ATIS" stays "ATIS").
#include "aerodromeinfo/AerodromeDisplay.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orb {

// The sections of the page, by the index of their box Export(i).
enum BriefingSection : std::size_t {
    kSectionMsa = 0,
    kSectionFrequencies = 1,
    kSectionNavaids = 2,
    kSectionRunways = 3,
    kSectionIls = 4,
    kSectionProcedures = 5,
    kSectionChart = 6,
};
inline constexpr std::size_t kBriefingSectionCount = 7;

struct BriefingRunway {
    std::string caption; // Piste(i): "RW09L 3000m X 45m [086°]"
    std::string toolTip; // its surface and strength as the chart wrote them
    std::string minima;  // ChercheMinima of the caption
};

// Everything the page shows, read once from the display.
struct BriefingPage {
    std::array<std::string, 15> T; // the header boxes T(0)..T(14)
    std::array<bool, kBriefingSectionCount> sections{};
    bool msaShown = false; // FraAMSA: the aerodrome has an MSA centre
    std::vector<std::string> frequencies; // List7
    std::vector<std::string> navaids;     // List12 (the chart's)
    std::vector<BriefingRunway> runways;  // the labels with a caption
    std::vector<std::string> ils;         // List10
    std::array<std::vector<std::string>, 3> procedures; // approaches, STARs, SIDs

    bool hasMsaPicture() const { return sections[kSectionMsa] && msaShown; }
    bool hasChartPicture() const { return sections[kSectionChart]; }
};

// The minima text of a runway caption (ChercheMinima).
using RunwayMinimaLookup = std::function<std::string(const std::string& caption)>;

// The page's content from the display (chart result kept in it) and the ticked boxes.
BriefingPage briefingPageOf(const AerodromeDisplay& display, const std::array<int, kBriefingSectionCount>& boxes,
                            const RunwayMinimaLookup& minimaOf);

// The picture files beside the page.
std::string msaPictureName(std::string_view icao);   // "MSA-LFPG.jpg"
std::string chartPictureName(std::string_view icao); // "CarteLFPG.jpg"

// The page, CR LF line ends, ended by one line end.
std::string briefingPageHtml(const BriefingPage& page);

} // namespace orb
