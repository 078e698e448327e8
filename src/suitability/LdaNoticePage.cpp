/*
 * Builds the notice page by filling a fixed HTML template. noticeVerdicts repeats the lookup and
 * the tooShort test of the display from its stored judgement, giving the verdicts that
 * ldaNoticePage takes. That function sorts the named types into a too-short list and a remaining
 * list, forms a sentence from each, then replaces the CONS placeholders with the sentences and
 * cell texts.
 */
#include "suitability/LdaNoticePage.h"

#include "common/TextReplace.h"
#include "common/VbText.h"
#include "suitability/LandingDistanceCheck.h"

#include <array>

namespace orb {
namespace {

// Links a table cell to its wording on the page. The name must match a kPageColumns entry exactly
// for the type to get a cell; B787 matches none and so appears in the sentences only.
struct NoticeType {
    std::size_t cell;     // table cell
    const char* name;     // list item and placeholder: "A318"
    const char* cellText; // "318": the cell reads "318 LDA trop courte"; empty: the page has no cell
};

// The order of both sentences.
constexpr std::array<NoticeType, 12> kNoticeTypes = {{
    {lengthtype::A318, "A318", "318"},
    {lengthtype::A319, "A319", "319"},
    {lengthtype::A320, "A320", "320"},
    {lengthtype::A321, "A321", "321"},
    {lengthtype::A330, "A330", "330"},
    {lengthtype::A340, "A340", "340"},
    {lengthtype::A380, "A380", "380"},
    {lengthtype::B787, "B787", ""},
    {lengthtype::A350, "A350", "350"},
    {lengthtype::B772, "B772", "772"},
    {lengthtype::B773, "B773", "773"},
    {lengthtype::B77F, "B77F", "77F"},
}};

// The columns of the page's table.
constexpr std::array<const char*, 11> kPageColumns = {"A318", "A319", "A320", "A321", "A330", "A340",
                                                      "A350", "B772", "B773", "B77F", "A380"};

// The CONS prefix sets the placeholders apart from the column headings: replacing CONSA318 leaves
// the heading A318 standing.
std::string pageTemplate() {
    std::string page = "<html><head><title>Notam</title><meta http-equiv='Content-Type' content='text/html; "
                       "charset=iso-8859-1'></head>\r\n";
    page += "<body bgcolor='#FFFFFF'><table width='63%' border='1' height='95'><tr bordercolor='#CCCCCC'><td>";
    // The copy into std::string makes the tests below compare text, where two const char pointers
    // would compare addresses.
    for (const std::string type : kPageColumns) {
        const std::string opening = type == "A318" ? "" : type == "A320" ? " <td  height = '50'>" : " <td>";
        page += opening + " <div align='center'><font color='#000099'>" + type + "</font></div> </td>";
    }
    page += " </tr> <tr bordercolor='#CCCCCC'>";
    for (const std::string type : kPageColumns) {
        const std::string opening = type == "A380" ? " <td height = '50'>" : " <td>";
        page += opening + " <div align='center'><font color='#660000'>CONS" + type + "</font></div> </td>";
    }
    for (const char* placeholder : {"CONSGLOBALE", "CONSSAUF"}) {
        page += std::string(" </tr> <tr bordercolor='#CCCCCC'> <td colspan='11' height = '50'> <div "
                            "align='center'><font color='#660000'>") +
                placeholder + "</font></div> </td>";
    }
    page += " </tr></table></body></html>";
    return page;
}

} // namespace

NoticeVerdicts noticeVerdicts(const LandingJudgement& judgement) {
    const RequiredLengths lengths = requiredLengths(judgement.table, judgement.altitudeFt + kLookupMarginFt);
    NoticeVerdicts verdicts{};
    for (std::size_t i = 0; i < kLengthTypeCount; ++i) {
        verdicts[i] = tooShort(lengths[i], judgement.ldaM);
    }
    return verdicts;
}

// The parameter tooShort hides the function of that name. A type that is long enough leaves its
// cell string empty, so its placeholder vanishes and the cell stays blank.
std::string ldaNoticePage(const std::string& lda, const NoticeVerdicts& tooShort) {
    std::string tooShortList;
    std::string remainingList;
    std::string page = pageTemplate();
    std::array<std::string, kPageColumns.size()> cells;
    for (const NoticeType& type : kNoticeTypes) {
        const bool red = tooShort[type.cell];
        (red ? tooShortList : remainingList) += std::string(type.name) + " / ";
        for (std::size_t c = 0; c < kPageColumns.size(); ++c) {
            if (red && std::string(kPageColumns[c]) == type.name) {
                cells[c] = std::string(type.cellText) + " LDA trop courte";
            }
        }
    }
    // Each name is followed by a three-character separator, of which the last two are cut: "A318 /
    // A319 / " gives "A318 / A319 ". The empty test keeps a negative length from reaching Left and
    // drops the whole sentence when no type is too short.
    const std::string global =
        tooShortList.empty() ? std::string() : "QFU XXX : LDA " + lda + "m trop courte pour : " + Left(tooShortList, long(tooShortList.size()) - 2);
    const std::string remaining = remainingList.empty()
                                      ? std::string()
                                      : "QFU XXX : LDA " + lda + "m trop courte sauf : " +
                                            Left(remainingList, long(remainingList.size()) - 2);
    page = Replace(page, "CONSSAUF", remaining);
    page = Replace(page, "CONSGLOBALE", global);
    for (std::size_t c = 0; c < kPageColumns.size(); ++c) {
        page = Replace(page, std::string("CONS") + kPageColumns[c], cells[c]);
    }
    return page + "\r\n";
}

} // namespace orb
