/*
 * Computes how the coverage and AMM labels of one aerodrome should look, without touching any
 * window. Coverage starts from reset labels, runs through a table of categories in which later
 * matches overwrite earlier ones, and finally settles whether the whole-777 label or the 772 and
 * 773 labels show. The AMM labels are first switched on one by one and then stacked by position.
 * Both functions accept a null content or an empty aerodrome code, which leaves the reset state to
 * go through the same last step.
 */
#include "fleetstatus/FmsStatusLabels.h"

#include "common/Numbers.h"

namespace orb {
namespace {

using namespace statuscolour;

// Negative, so it cannot be mistaken for a colour value in the table.
constexpr int kNoChange = -1;

// One coding category: the label it sets and what it sets there (nullptr or kNoChange: kept).
struct Category {
    const char* section;
    int label;
    int backColour;
    const char* toolTip;
    const char* caption;
    int textColour;
};

// Windows colours hold blue in the high byte and red in the low one: 0xC00000 is blue only, and
// 0x4080 is red 0x80 with green 0x40.
constexpr int kDarkBlue = 0xC00000;
constexpr int kBrown = 0x4080;

// In lookup order; a later category that holds the aerodrome overwrites an earlier one.
constexpr Category kCategories[] = {
    {"787-Desti", 6, kGreen, "Toutes procédures", "Tout", kNoChange},
    {"787-DestiAR", 6, kLightGreen, "Toutes procédures+RNP-AR", "[AR]", kNoChange},
    {"787-All", 6, kGreen, "Toutes procédures+RNP-AR", "Tout", kNoChange},
    {"350-Desti", 7, kGreen, "Toutes procédures", "Tout", kNoChange},
    {"350-DestiAR", 7, kLightGreen, "Toutes procédures+RNP-AR", "[AR]", kNoChange},
    {"350-All", 7, kGreen, "Toutes procédures+RNP-AR", "Tout", kNoChange},
    {"772-Des", 0, kGreen, "Toutes procédures (Destination)", "Desti", kNoChange},
    {"772-De1", 0, kTeal, "Toutes procédures.", "Dest", kNoChange},
    {"772-De4", 0, kYellow, "Toutes PA + Stars, 1 NPA/QFU (No Sid) (Last Deg)", "D-Deg", kNoChange},
    {"772-TecDiv1", 0, kOrange, "1 PA + 1 NPA/QFU (No Sid No Star) (TecDiv1)", "TD1", kNoChange},
    {"772-TecDiv2", 0, kBrown, "1 NPA no via/ QFU (No Sid No Star) (TecDiv2)", "TD2", kWhite},
    {"772-TecDiv3", 0, kPink, "Pistes Seulement (TecDiv3)", "TD3", kNoChange},
    {"772-SpeNeed1", 0, kDarkBlue, "Toutes Proc (Simu)", "Simu", kWhite},
    {"772-DestiRCF", 0, kTeal, "Destination RCF = toutes procédures sauf SIDs opposées", "RCF", kNoChange},
    {"773-Des", 2, kGreen, "Toutes procédures (Destination)", "Desti", kNoChange},
    {"773-De1", 2, kTeal, "Toutes procédures.", "Dest", kNoChange},
    {"773-De4", 2, kYellow, "Toutes PA + Stars, 1 NPA/QFU (No Sid) (Last Deg)", "D-Deg", kNoChange},
    {"773-TecDiv1", 2, kOrange, "1 PA + 1 NPA/QFU No Sid No Star (TecDiv1)", "TD1", kNoChange},
    {"773-TecDiv2", 2, kBrown, "1 NPA no via (No Sid No Star) (TecDiv2)", "TD2", kWhite},
    {"773-TecDiv3", 2, kPink, "Pistes Seulement (TecDiv3)", "TD3", kNoChange},
    {"773-SpeNeed1", 2, kDarkBlue, "Toutes Proc (Simu)", "Simu", kWhite},
    {"773-DestiRCF", 2, kTeal, "Destination RCF = toutes procédures sauf SIDs opposées", "RCF", kNoChange},
    {"777-Des", 1, kGreen, "Toutes procédures", nullptr, kNoChange},
    {"777-Alt", 1, kTeal, "Toutes procédures sauf ''Loc only''", nullptr, kNoChange},
    {"777-Div", 1, kYellow, "Stars et Approches (Pas de Sids)", nullptr, kNoChange},
    {"777-App", 1, kSilver, "Approches seulement", nullptr, kNoChange},
    {"777-Eme", 1, kOrange, "Pistes et fréquences ILS seulement", nullptr, kNoChange},
    {"320-All", 3, kGreen, "Toutes procédures", "FMS: Tout", kNoChange},
    {"320-Rwy", 3, kOrange, "Pistes et fréquences ILS seulement", "FMS: Runways", kNoChange},
    {"340-All", 5, kGreen, "Toutes procédures", "Tout", kNoChange},
    {"340-Div", 5, kYellow, "Stars et Approches (Pas de Sids)", "Div", kNoChange},
    {"340-Rwy", 5, kOrange, "Pistes et fréquences ILS seulement", "Rwy", kNoChange},
    {"220-All", 8, kGreen, "Toutes procédures", "Tout", kNoChange},
    {"220-Rwy", 8, kOrange, "Pistes et fréquences ILS seulement", "Rwy", kNoChange},
};

// A label before its categories: "Rien" on red, the 320 label "FMS: Rien", the 220 label blank on
// silver, the 744 label (never looked up) blank on red.
StatusLabel resetLabel(std::size_t index) {
    if (index == 8) {
        return {kSilver, "", "", kBlack};
    }
    if (index == 4) {
        return {kRed, "", "", kBlack};
    }
    // Red doubles as the mark for "no category found": fmsCoverage compares the background with
    // kRed afterwards. A category of labels 0 to 2 given kRed would therefore count as not coded.
    return {kRed, index == 3 ? "FMS: Rien" : "Rien", "Rien en FMS", kBlack};
}

} // namespace

std::array<StatusLabel, kFmsLabelCount> fmsCoverage(const FmsContent* fms, std::string_view icao) {
    std::array<StatusLabel, kFmsLabelCount> labels;
    for (std::size_t i = 0; i < kFmsLabelCount; ++i) {
        labels[i] = resetLabel(i);
    }
    if (fms && !icao.empty()) {
        // The whole table is walked without stopping at a match, so its order is the priority. An
        // aerodrome in both 787-Desti and 787-DestiAR ends light green with "[AR]".
        for (const Category& category : kCategories) {
            if (!fms->isCoded(category.section, icao)) {
                continue;
            }
            StatusLabel& label = labels[static_cast<std::size_t>(category.label)];
            label.backColour = category.backColour;
            label.toolTip = category.toolTip;
            // The 777 rows have no caption, so label 1 keeps the one from its reset.
            if (category.caption) {
                label.caption = category.caption;
            }
            // A row with kNoChange leaves the text colour as the rows before it set it, so a white
            // from an earlier match carries on.
            if (category.textColour != kNoChange) {
                label.textColour = category.textColour;
            }
        }
    }
    // The whole-777 label wins when its own categories hold the aerodrome; else the split 772/773
    // labels show when one of theirs holds it. With no 777 category at all, the whole-777 label
    // hides and the split labels stay as the previous refresh left them.
    const bool whole = labels[1].backColour != kRed;
    // Must be read after the loop, when the backgrounds are final. One coded label of the two is
    // enough.
    const bool split = labels[0].backColour != kRed || labels[2].backColour != kRed;
    labels[1].shown = whole;
    labels[0].shown = !whole;
    labels[2].shown = !whole;
    // With neither kind coded, `shown` is true for labels 0 and 2, but this flag tells the caller
    // to leave their visibility alone.
    labels[0].keepsVisibility = labels[2].keepsVisibility = !whole && !split;
    return labels;
}

// Label 0 depends on two categories together, the others on one each. Labels not shown keep a
// position of 0.
std::array<AmmLabel, kAmmLabelCount> ammLabels(const FmsContent* fms, std::string_view icao) {
    std::array<AmmLabel, kAmmLabelCount> labels{{{false, kGreen, 0},
                                                 {false, kGreen, 0},
                                                 {false, kGreen, 0},
                                                 {false, kDarkBlue, 0},
                                                 {false, kTeal, 0}}};
    if (fms && !icao.empty()) {
        labels[1].shown = fms->isCoded("AMM787", icao);
        labels[3].shown = fms->isCoded("KIVO", icao);
        labels[4].shown = fms->isCoded("AMMLIDO", icao);
        // The two values are added as numbers: a total of 1 shows label 0 in yellow, 2 shows it in
        // the green of label 1, and another total leaves it hidden.
        const double sum = ValLocale(std::string_view(fms->value("AMM77Lin", icao))) +
                           ValLocale(std::string_view(fms->value("AMM77Win", icao)));
        if (sum == 1 || sum == 2) {
            labels[0].shown = true;
            labels[0].colour = sum == 1 ? kYellow : labels[1].colour;
        }
        labels[2].shown = fms->isCoded("AMM380", icao);
    }
    int k = 0;
    // Counts down from the last label so that the highest index shown sits lowest, and k advances
    // only for shown labels, which leaves no holes. With labels 4 and 1 shown, 4 goes to 4770 and
    // 1 to 4770 - 225 = 4545.
    for (std::size_t i = kAmmLabelCount; i-- > 0;) {
        if (labels[i].shown) {
            labels[i].topTwips = 4770 - 225 * k++;
        }
    }
    return labels;
}

} // namespace orb
