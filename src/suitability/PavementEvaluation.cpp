/*
 * Judges the aircraft one after another on a runway and gathers grid rows, legend flags and banner
 * colour in a single pass. For a readable block evaluateRunway calls CalculeLimitePCN, then
 * massVerdictColour for the plain and the margin mass, then flownToAerodrome to decide on
 * programme marks. The tyre limit text is carried from one aircraft to the next, while legend
 * flags and the orange banner, once set, stay set.
 */
#include "suitability/PavementEvaluation.h"

#include "common/Numbers.h"

#include <utility>

namespace orb {
namespace {

// Aircraft names and the programme types they fly as, tested as plain substrings.
constexpr std::pair<const char*, const char*> kProgrammePairs[] = {
    {"318", "318"}, {"319", "319"}, {"320", "320"}, {"320", "32A"}, {"321", "321"},
    {"330", "332"}, {"340", "343"}, {"350", "359"}, {"380", "388"}, {"777-200ER", "772"},
    {"777-3", "77W"}, {"777-200-F", "77X"}, {"787", "789"}};

// One pair must match on both sides: a name with 320 goes with a banner holding 320 or 32A, but
// not with one holding only 321.
bool flownToAerodrome(const std::string& name, const std::string& banner) {
    if (banner.empty()) {
        return false;
    }
    for (const auto& [inName, inBanner] : kProgrammePairs) {
        if (name.find(inName) != std::string::npos && banner.find(inBanner) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool problemColour(int colour) { return colour == kCoulJaune || colour == kCoulOrange || colour == kCoulRouge; }

// Must cover every colour massVerdictColour can return, because evaluateRunway uses the result as
// an array index and -1 would fall outside the legend.
int legendIndex(int colour) {
    switch (colour) {
    case kCoulVert: return 0;
    case kCoulCyan: return 1;
    case kCoulJaune: return 2;
    case kCoulOrange: return 3;
    case kCoulRouge: return 4;
    default: return -1;
    }
}

} // namespace

bool completeClassification(const PavementClassification& runway) {
    return ValLocale(std::string_view(runway.number)) > 0 && !runway.pavement.empty() && !runway.subgrade.empty() &&
           !runway.tyre.empty() && !runway.evaluation.empty();
}

// Later tests overrule earlier ones, so their order sets the priority. With MRW 78, OEW 42,
// segment lower mass 55 and tolerance 60, a mass of 58 is cyan, 50 is yellow, and 40 is orange
// under method T or red otherwise. A tolerance of 41 would make all three red.
int massVerdictColour(double massT, const AircraftPavement& aircraft, const WeightLimit& limit,
                      const std::string& evaluationMethod) {
    const double mrw = ValLocale(std::string_view(aircraft.mrwT));
    const double oew = ValLocale(std::string_view(aircraft.oewT));
    if (mrw <= massT) {
        return kCoulVert;
    }
    int colour = kCoulJaune;
    if (limit.segmentLowerMassT < massT) {
        colour = kCoulCyan;
    }
    if (massT < oew) {
        colour = evaluationMethod == "T" ? kCoulOrange : kCoulRouge;
    }
    if (limit.toleranceT < oew) {
        colour = kCoulRouge;
    }
    return colour;
}

RunwayEvaluation evaluateRunway(const std::vector<AircraftPavement>& aircraft, const PavementClassification& runway,
                                const std::string& banner, const std::string& tyreLimit, char decimalSeparator) {
    RunwayEvaluation out;
    out.tyreLimitText = tyreLimit;
    out.rows.reserve(aircraft.size());
    for (const AircraftPavement& a : aircraft) {
        PavementGridRow row;
        if (!a.unreadable.empty()) {
            // A block the file does not give whole is listed by name and judged on nothing.
            row.cells[0].caption = a.name;
            out.rows.push_back(std::move(row));
            continue;
        }
        row.limit = CalculeLimitePCN(a, runway, out.tyreLimitText, decimalSeparator);
        out.tyreLimitText = row.limit.tyreLimitText;
        row.tyreMark = row.limit.tyreWarning;
        row.cells[0].caption = a.name;
        row.cells[1].caption = a.mrwT;
        const double masses[2] = {row.limit.limitT, row.limit.marginLimitT};
        const std::string texts[2] = {row.limit.limitText, row.limit.marginLimitText};
        for (int m = 0; m < 2; ++m) {
            PavementCell& cell = row.cells[2 + m];
            cell.caption = texts[m];
            cell.backColour = massVerdictColour(masses[m], a, row.limit, runway.evaluation);
            cell.textColour = cell.backColour == kCoulRouge ? kPavementWhite : kPavementBlack;
            // Orange implies a tolerance of at least the OEW, so the tag is never negative: 50
            // less 42.4 gives 7.6.
            if (cell.backColour == kCoulOrange) {
                cell.tag = massText(row.limit.toleranceT - ValLocale(std::string_view(a.oewT)), decimalSeparator);
            }
            out.legend[static_cast<std::size_t>(legendIndex(cell.backColour))] = true;
        }
        const PavementCell& margin = row.cells[3];
        if (flownToAerodrome(a.name, banner)) {
            for (PavementCell& cell : row.cells) {
                cell.bold = true;
            }
            // Only the margin cell and the tyre mark count here; a yellow plain limit beside a
            // cyan margin is no problem.
            const bool problem = problemColour(margin.backColour) || row.tyreMark;
            if (problem) {
                out.bannerColour = kCoulOrange;
            }
            row.nameColour = problem ? kCoulOrange : kPavementBlue;
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

} // namespace orb
