/*
 * Computes the state of the programme panel for one aerodrome: texts, colours, icons, visibility
 * and the position of the second text box. The report is filled in steps that build on each other:
 * icons first, then the roles, then the remark appended to the destinations, then the measurement
 * of that text and the visibility flags derived from what is left empty. It returns early without
 * an aerodrome, and again without a usable programme, leaving the later members at their defaults.
 */
#include "programme/ProgrammeReport.h"

#include "common/FrenchDate.h"
#include "common/Numbers.h"
#include "common/TextReplace.h"
#include "common/Utf8.h"
#include "common/VbText.h"

namespace orb {
namespace {

using namespace std::chrono;

std::string periodCaption(const std::string& period) {
    const std::size_t x = period.find('x');
    if (x == std::string::npos) {
        return {};
    }
    const std::string start = programmePeriodDate(period.substr(0, x));
    const std::string end = programmePeriodDate(period.substr(x + 1));
    // A period with one unreadable end gives no caption at all.
    return start.empty() || end.empty() ? std::string() : "Programme du " + start + " au " + end;
}

} // namespace

std::string combinedRemark(std::string status, const std::string& official) {
    status = Replace(status, "|O2", "");
    status = Replace(status, "\r", ". ");
    status = Replace(status, "\n", ". ");
    // Comes after the line breaks are replaced, otherwise the CR LF written here would itself turn
    // into ". . ".
    status = Replace(status, "£", " \r\n");
    if (!official.empty()) {
        status = status.empty() ? "Remarque Off: " + official : status + "\r\n- Remarque Off: " + official;
    }
    // A status ending in "£" already closes its line, so adding the official remark would leave an
    // empty line between them without this.
    return Replace(status, "\r\n\r\n", "\r\n");
}

int alternatesTopTwips(const std::string& text) {
    // Positions and lengths count characters as the window does, not the bytes of the text.
    std::vector<std::size_t> breaks; // the 1-based character position of each CR
    std::size_t length = 0;
    std::size_t lineStart = 0;
    for (std::size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', cr + 1)) {
        // The length includes the CR itself, so `length` is the 1-based position of that CR.
        length += utf16Length(std::string_view(text).substr(lineStart, cr + 1 - lineStart));
        breaks.push_back(length);
        lineStart = cr + 1;
    }
    length += utf16Length(std::string_view(text).substr(lineStart));
    int n = 0;
    std::size_t q = 0;
    for (const std::size_t p : breaks) {
        // Breaks at 60 and 100 give n = 3: two for the first line, which exceeds 50, and one for
        // the second, 40 long. Text after the last break adds to the length but not to n.
        if (p - q > 50) {
            ++n;
        }
        if (p <= 1) {
            break; // a text that starts with its line break is not measured further
        }
        ++n;
        q = p;
    }
    // Raises a short text into the band of its line count: one break with 20 characters becomes
    // 35, which gives 650 instead of 450.
    if (n == 1 && length < 33) {
        length = 35;
    } else if (n == 2 && length < 55) {
        length = 57;
    } else if (n == 3 && length < 100) {
        length = 103;
    } else if (n == 4 && length < 190) {
        length = 200;
    }
    if (length > 190) {
        return 1650;
    }
    if (length >= 100) {
        return 1400;
    }
    if (length >= 55) {
        return 1000;
    }
    if (length >= 33) {
        return 650;
    }
    return length >= 1 ? 450 : 0;
}

ProgrammeReport programmeReport(const ProgrammeFile* file, const ProgrammeReportInputs& in, const AerodromeNameOf& nameOf) {
    ProgrammeReport report;
    if (in.icao.empty()) {
        return report;
    }
    // Done before the early return below, so the security icons are set even when the cycle has no
    // programme file.
    if (in.companyInfo) {
        const SecurityIcons icons = securityIconsOf(in.status);
        report.redIcon = icons.red;
        report.orangeIcon = icons.orange;
    }
    if (!file || in.infoPanelShown) {
        report.outcome = ProgrammeReport::Outcome::NoProgramme;
        report.panelShown = false;
        return report;
    }
    report.outcome = ProgrammeReport::Outcome::Filled;
    report.skippedNote = programmeSkippedNote(*file);
    const ProgrammeRoles roles = programmeRoles(*file, in.icao, nameOf);
    report.roleEntries = roles.entries;
    report.detailsShown = roles.any();
    if (!roles.destinationTypes.empty()) {
        std::string note;
        // A first flight within the next seven days, shifted by the offset, is shown without its
        // date.
        const auto horizon = in.now + days{7 + in.dayOffsetDays};
        if (roles.earliestFirstFlight && local_days{sys_days{*roles.earliestFirstFlight}.time_since_epoch()} > horizon) {
            note = " (" + frenchShortDate(*roles.earliestFirstFlight) + ")";
        }
        report.destinations = "- Destinations: " + roles.destinationTypes + note;
    }
    if (!roles.alternateRoles.empty()) {
        report.alternates = "- Dégagements: " + roles.alternateRoles + "\r\n\r\n- (Dégagement de " + roles.destinationNames + ")";
    }
    // Taken before the remark joins the destinations, otherwise a remark alone would bring up the
    // period caption.
    const bool anyRole = !report.destinations.empty() || !report.alternates.empty();
    if (const std::string remark = combinedRemark(in.status.remark, in.status.offRemark); !remark.empty()) {
        std::string upper = toUpperCase(remark);
        const std::string line = "- " + Polonaise(upper, true);
        // Depends on the destinations alone, so the remark takes its own colour even when there
        // are alternates.
        if (report.destinations.empty()) {
            report.destinationsColour = programmecolour::kRemarkOnly;
            report.destinations = line;
        } else {
            report.destinations += "\r\n" + line;
        }
    }
    // Measures the destinations once the remark is in them, since the alternates are placed below
    // the whole text.
    report.alternatesTopTwips = alternatesTopTwips(report.destinations);
    // The message makes the alternates non-empty, so the panel is shown and the programme button
    // hidden by the lines that follow.
    if (report.destinations.empty() && report.alternates.empty() && in.withMessage) {
        report.alternatesColour = programmecolour::kAbsence;
        report.alternates = "\r\n - Cet aéroport n'est pas au programme de la période concernée !!!";
    }
    report.panelShown = !report.destinations.empty() || !report.alternates.empty();
    report.programmeButtonShown = !report.panelShown;
    if (anyRole) {
        report.periodCaption = periodCaption(file->period());
    }
    // Comes after the button is decided, so without company information a report with text hides
    // both the panel and the button.
    if (!in.companyInfo) {
        report.panelShown = false;
    }
    return report;
}

} // namespace orb
