// Every HTML page the program writes says which encoding its bytes are in, before any non-ASCII
// byte and within the first 1024 bytes, where a browser looks for it.
#include "aerodromeinfo/SunTable.h"
#include "corridor/CorridorReport.h"
#include "fleetstatus/FamilyAuditPage.h"
#include "fleetstatus/FmsTableExport.h"
#include "reports/BinderReport.h"
#include "reports/BriefingPage.h"
#include "reports/DestinationFolder.h"
#include "reports/SynthesisSite.h"
#include "suitability/LdaNoticePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace orb {
namespace {

// The charset a browser's pre-scan finds, in lower case; empty when there is none.
std::string declaredCharset(const std::string& page) {
    std::string lower = page.substr(0, 1024);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // accented bytes become where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t at = lower.find("charset=");
    if (at == std::string::npos) {
        return {};
    }
    // Steps over the 8 characters of "charset=".
    std::size_t from = at + 8;
    // An opening quote is skipped so that charset="utf-8" and content="text/html; charset=utf-8"
    // both give utf-8.
    while (from < lower.size() && (lower[from] == '"' || lower[from] == '\'')) {
        ++from;
    }
    // With no closing character, end is npos; npos - from is still at least the length left, so
    // substr takes the rest of the text.
    const std::size_t end = lower.find_first_of("\"'>; ", from);
    return lower.substr(from, end - from);
}

// True when the bytes before end are all below 0x80. An end of npos is cut down to the page size,
// so a page without a declaration is examined whole. The unsigned char matters: as a signed char,
// an accented byte would be negative and pass as ASCII.
bool asciiUpTo(const std::string& page, std::size_t end) {
    return std::all_of(page.begin(), page.begin() + static_cast<long>(std::min(end, page.size())),
                       [](unsigned char c) { return c < 0x80; });
}

// A small corridor result whose second row has an accented name, giving the two corridor reports
// non-ASCII bytes to place after their declaration.
CorridorResult corridorWithAccents() {
    CorridorResult r;
    r.departure = "LFPG";
    r.destination = "LFBO";
    r.rows.push_back({"Distance: 350 Nm", " "});
    r.rows.push_back({"     LFLX", "ÉTAMPES-MONDÉSIR"});
    r.keys.push_back("00000100LFLX");
    return r;
}

TEST(HtmlPages, EveryPageDeclaresTheEncodingOfItsBytes) {
    const CorridorOptions options;
    const CorridorResult corridor = corridorWithAccents();
    std::map<int, StatusColumn> tables;
    tables[0] = StatusColumn{StatusTableMode::Colour, {{kHeadingColour, "772-Des", "", "", true}}};
    FamilyFindings findings;
    // The charset column is written by hand and differs between pages: two declare windows-1252,
    // one iso-8859-1 and the others utf-8. Changing the encoding of a page means changing its row
    // too, or a browser would misread the accents.
    const struct {
        const char* page;
        std::string html;
        const char* charset; // the encoding the program writes the page in
    } cases[] = {
        {"rapport de couloir", corridorReportHtml(corridor, options), "utf-8"},
        {"rapport de tube", tubeReportHtml(corridor, options, [](const std::string& c) { return c + " Évreux"; }),
         "utf-8"},
        {"tables de statut", statusTablesHtml(tables, "Éléments"), "windows-1252"},
        {"éphémérides", yearlySunTable({"LFPG", "CDG", "Paris"}, 2026, 49.0, 2.5, NightRule::sixDegrees),
         "windows-1252"},
        {"Synt.html", synthesisIndexHtml({{"LFPG", "CDG", "Évreux"}}), "utf-8"},
        {"ouv.html", synthesisBannerHtml(), "utf-8"},
        {"vide.html", synthesisEmptyPageHtml(), "utf-8"},
        {"Synthese.html", synthesisFramesetHtml("2612"), "utf-8"},
        {"Images.html", albumHtml({"LFPG"}), "utf-8"},
        {"Dossier.html", destinationFolderHtml({"LFPG"}, "Été", false, {}), "utf-8"},
        {"Classeurs.html", binderPageHtml("2612", {}, {}), "utf-8"},
        {"page de briefing", briefingPageHtml({}), "utf-8"},
        {"page de famille", familyAuditPage("2612", findings, {}, ""), "utf-8"},
        {"TableLDA.HTM", ldaNoticePage("2400", {}), "iso-8859-1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(declaredCharset(c.html), c.charset) << c.page;
        // The position is searched in the page as written, not in the lower-case copy. If
        // "charset" is not found, at is npos and the whole page has to be ASCII.
        const std::size_t at = c.html.find("charset");
        EXPECT_TRUE(asciiUpTo(c.html, at)) << c.page << ": a non-ASCII byte comes before the declaration";
    }
}

} // namespace
} // namespace orb
