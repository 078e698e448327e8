/*
 * Computes the whole panel as one value, with nothing kept between calls. computeStatusPanel
 * starts from the view of an aerodrome without record, lets applyBadges and applyStatuses
 * overwrite what the record states, then adds the FMS labels, the studies and the security mark.
 * The badge row is placed last, because layOutBadges reads the shown flags the earlier steps have
 * set. Tooltips of the fleet labels are derived from their final back colours, so colours must be
 * settled first.
 */
#include "fleetstatus/StatusPanel.h"

#include "fleetstatus/FmsStatusLabels.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace orb {
namespace {

using namespace statuscolour;

// The fleet label of each status key the panel reads, and the order in which its codes are
// tested: the last code present in that order gives the colour, the last "R" or "E" the box text.
struct FleetKey {
    // Index into view.fleets, so it must stay below kFleetLabelCount.
    std::size_t label;
    const char* key;
    // Selects the other test order in applyFleet: X is read too, and R ranks after E.
    bool fleet220;
};
// Labels 1, 4, 6 and 11 have no row, so they keep their starting colour unless the record lacks
// "|ST".
constexpr FleetKey kFleetKeys[] = {{7, "ST318", false},  {9, "ST319", false}, {3, "ST320", false},
                                   {10, "ST321", false}, {5, "ST330", false}, {14, "ST350", false},
                                   {13, "ST787", false}, {0, "ST772", false}, {2, "ST773", false},
                                   {12, "ST77F", false}, {8, "ST220", true}};

using SC = StatusCode;

// With both E and R on a key, the 320 ends on E (yellow, "ERA") while the 220 ends on R (teal,
// "RCF"). The colour and the box are looked up separately: E together with 3 gives a teal label
// that still carries "ERA".
void applyFleet(const StatusRecord& record, const FleetKey& fleet, StatusPanelView& view) {
    const auto last = fleet.fleet220 ? record.lastOf(fleet.key, {SC::Emergency, SC::X, SC::Adequate, SC::Alternate,
                                                                 SC::Era, SC::Rcf, SC::Destination})
                                     : record.lastOf(fleet.key, {SC::Emergency, SC::Adequate, SC::Alternate, SC::Rcf,
                                                                 SC::Era, SC::Destination});
    // A key without a code leaves the label the colour it came with.
    if (last) {
        view.fleets[fleet.label].backColour = statusCodeColour(*last);
    }
    // The box shows the last of "R" and "E" in the same order.
    if (const auto box = fleet.fleet220 ? record.lastOf(fleet.key, {SC::Era, SC::Rcf})
                                        : record.lastOf(fleet.key, {SC::Rcf, SC::Era})) {
        view.eraRcf[fleet.label] = *box == SC::Rcf ? "RCF" : "ERA";
    }
}

void applyStatuses(const StatusRecord& record, StatusPanelView& view) {
    // A record without any status turns the labels white, unlike a missing record, which leaves
    // them as noStatusPanelView made them.
    if (!record.has("|ST")) {
        for (StatusLabel& label : view.fleets) {
            label.backColour = kWhite;
            label.toolTip.clear();
        }
        view.statusCaptionShown = false;
        return;
    }
    for (const FleetKey& fleet : kFleetKeys) {
        applyFleet(record, fleet, view);
    }
    // Runs after all fleets are coloured, and over the labels without key too. A silver label
    // yields nullopt and keeps the tooltip it had.
    for (StatusLabel& label : view.fleets) {
        if (const auto tip = fleetToolTip(label.backColour)) {
            label.toolTip = *tip;
        }
    }
}

struct Level {
    int colour;
    const char* name;
};
// Indexed directly by the record's highest level, so the order is 0 to 4 and must not change:
// level 3 gives teal and "Destination".
constexpr Level kLevels[] = {{kRed, "Emergency only"},
                             {kAdequate, "Adequat"},
                             {kYellow, "Degagement"},
                             {kTeal, "Destination"},
                             {kGreen, "Destination + découcher"}};

// Writes 25.0 as "25" and 12.5 as "12.5". The 1e9 bound keeps the integer cast in range; larger
// values go through the stream.
std::string numberText(double value) {
    if (value == std::floor(value) && std::abs(value) < 1e9) {
        return std::to_string(static_cast<long long>(value));
    }
    std::ostringstream out;
    // Keeps the decimal point whatever the global locale is.
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

void applyBadges(const StatusRecord& record, StatusPanelView& view) {
    if (const auto radius = record.influenceRadiusNm()) {
        view.radiusText = numberText(*radius);
        // A radius of 0 still sets the text, but leaves it hidden.
        view.radiusShown = *radius > 0;
    }
    if (record.has("|OP")) {
        view.docOnBoard = {true, kGreen};
    }
    if (record.has("|P5")) {
        view.terminalCharts = {true, kGreen};
    }
    if (record.has("|ETOY")) {
        view.etops = {true, kGreen};
    }
    if (const auto level = record.highestLevel()) {
        view.ppvColour = kLevels[*level].colour;
        view.infrastructure = infrastructureCaption(level);
        view.levelName = kLevels[*level].name;
    }
    // C is tested after B, so a record with both marks ends as "Reco:C".
    for (const char* reco : {"B", "C"}) {
        if (record.has(std::string("|RECO") + reco)) {
            view.reco = {true, kOrange};
            view.reconnaissance = std::string("Reco:") + reco;
        }
    }
    // Sets the flag alone, so the mark keeps its own colour.
    view.oxygen.shown = record.has("|O2");
    view.oneStar = record.has("(*)");
    view.remark = record.remark().value_or("");
    view.offRemark = record.offRemark().value_or("");
}

} // namespace

int statusCodeColour(StatusCode code) {
    switch (code) {
    case StatusCode::Emergency: return kRed;
    case StatusCode::Adequate: return kAdequate;
    case StatusCode::Alternate:
    case StatusCode::Era: return kYellow;
    case StatusCode::Destination:
    case StatusCode::Rcf: return kTeal;
    case StatusCode::X: return kSilver;
    }
    // Reached only by a value outside the enumerators above.
    return kRed;
}

std::optional<std::string> fleetToolTip(int backColour) {
    switch (backColour) {
    // An empty text is a value and erases the tooltip in applyStatuses; nullopt leaves it alone.
    case kWhite: return std::string();
    case kRed: return std::string("Emergency ONLY");
    case kAdequate: return std::string("Adequat");
    case kYellow: return std::string("Dégagement");
    case kTeal: return std::string("Destination");
    default: return std::nullopt;
    }
}

StatusPanelView computeStatusPanel(const StatusPanelInputs& in) {
    StatusPanelView view = noStatusPanelView();
    // Set before the record is read, so that applyBadges can replace them: without "|ETOY" the
    // mark stays hidden and red.
    view.etops = {false, kRed};
    view.reco = {false, kOrange};
    // An empty ICAO code discards a record passed along with it.
    const StatusRecord* record = in.icao.empty() ? nullptr : in.record;
    view.hasRecord = record != nullptr;
    if (record) {
        applyBadges(*record, view);
        applyStatuses(*record, view);
    }
    // Must follow applyBadges, which replaces "Inconnu" when the record has a level.
    view.infrastructureTextColour = view.infrastructure == "Inconnu" ? kWhite : kBlack;
    view.fms = fmsCoverage(in.fms, in.icao);
    view.amm = ammLabels(in.fms, in.icao);
    view.framesShown = in.companyInfo;
    if (!in.companyInfo) {
        // Without the company information the refresh keeps no remark for the programme texts.
        view.remark.clear();
        view.offRemark.clear();
    }
    if (in.studies && !in.icao.empty()) {
        const auto& codes = in.studies->codes();
        view.studiesShown = codes.count(in.icao) || (!in.iata.empty() && codes.count(in.iata));
    }
    view.studyRowShown = in.studyRow;
    if (in.studyRow) {
        // Without a study of the aerodrome the row keeps its starting colours, without tooltips.
        view.studyRow = in.studies && view.studiesShown ? studyRow(*in.studies, in.icao, in.iata)
                                                         : studyRow(StudiesFile{}, in.icao, in.iata);
    }
    view.security = in.icao.empty() ? SecurityLevel::None : in.security;
    // Level Red counts as listed by itself; the separate flag covers a code whose level is Orange
    // but which is also on the red list.
    view.onRedList = !in.icao.empty() && (in.onRedList || in.security == SecurityLevel::Red);
    view.badges = layOutBadges(view, in.chartWidthTwips);
    return view;
}

// With the default widths, a chart of 5460 and the infrastructure badge alone, that badge stands
// at 0, the row ends at 765 and the frame at 5460 - 765 - 145 = 4550. With the star, at 750, the
// row counts up to 975 and the frame moves to 4340.
BadgeLayout layOutBadges(const StatusPanelView& view, int chartWidthTwips, const BadgeWidths& widths) {
    BadgeLayout layout;
    int x = 0;
    // A hidden badge takes no room and its left position is not written.
    const auto place = [&x](bool shown, int width, int& left) {
        if (shown) {
            left = x;
            x = left + width + 15;
        }
    };
    place(view.oxygen.shown, widths.oxygen, layout.oxygenLeft);
    place(view.reco.shown, widths.reco, layout.recoLeft);
    place(view.etops.shown, widths.etops, layout.etopsLeft);
    place(true, widths.ppv, layout.ppvLeft); // the infrastructure badge always shows
    place(false, widths.doc, layout.docLeft); // ShaDoc never shows
    layout.starLeft = layout.ppvLeft + widths.ppv;
    layout.rowEnd = x;
    // The star follows its badge without the 15 twip gap, so it reaches past the row's end and
    // needs the larger value.
    const int shownEnd = view.oneStar ? std::max(x, layout.starLeft + widths.star) : x;
    layout.frameLeft = chartWidthTwips - shownEnd - 145;
    return layout;
}

} // namespace orb
