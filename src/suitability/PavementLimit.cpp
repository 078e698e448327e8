/*
 * Computes weight limits by drawing a line through two points of mass and ACN and reading it at
 * three pavement strengths. CalculeLimitePCN picks the pavement and subgrade column, chooses the
 * segment, settles the tyre limit, evaluates the line and then writes the texts from the rounded
 * masses. Table values are narrowed to single precision, while the PCN stays double. An unknown
 * pavement or subgrade leaves the ACN values at 0, which ends in masses of 0.
 */
#include "suitability/PavementLimit.h"

#include "common/Numbers.h"
#include "common/VbText.h"

#include <cstdio>

namespace orb {
namespace {

constexpr double kFlexibleMargin = 1.1;
constexpr double kRigidMargin = 1.05;
constexpr double kToleranceFactor = 1.5;

int subgradeIndex(const std::string& letter) {
    if (letter == "A") return 0;
    if (letter == "B") return 1;
    if (letter == "C") return 2;
    if (letter == "D") return 3;
    return -1;
}

float single(std::string_view text) { return static_cast<float>(ValLocale(text)); }

std::string withSeparator(std::string text, char decimalSeparator) {
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        }
    }
    return text;
}

// A single-precision value as the original language writes one: up to seven significant digits.
std::string singleText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

} // namespace

std::optional<std::string> tyrePressureLimitText(const std::string& category) {
    if (category == "W") return std::string("999");
    if (category == "X") return std::string("1.75");
    if (category == "Y") return std::string("1.25");
    if (category == "Z") return std::string("0.5");
    return std::nullopt;
}

// A mass of 57.25 becomes 572.5, then 572, giving 57.2, while 57.75 gives 57.8.
double roundMassT(double massT) { return roundHalfEven(massT * 10.0) / 10.0; }

std::string massText(double massT, char decimalSeparator) {
    return withSeparator(formatDoubleShort(roundMassT(massT)), decimalSeparator);
}

WeightLimit CalculeLimitePCN(const AircraftPavement& aircraft, const PavementClassification& runway,
                             const std::string& previousTyreLimit, char decimalSeparator) {
    WeightLimit out;
    const double pcn = ValLocale(std::string_view(runway.number));
    const int s = subgradeIndex(runway.subgrade);
    int pavement = -1;
    std::optional<double> marginedPcn;
    if (runway.pavement == "F") {
        pavement = 0;
        marginedPcn = pcn * kFlexibleMargin;
    } else if (runway.pavement == "R") {
        pavement = 1;
        marginedPcn = pcn * kRigidMargin;
    }
    const bool known = pavement >= 0 && s >= 0;
    const float acn1 = known ? single(acnAt(aircraft, 1, pavement, s)) : 0.0f;
    const float acn2 = known ? single(acnAt(aircraft, 2, pavement, s)) : 0.0f;
    const float acn3 = known ? single(acnAt(aircraft, 3, pavement, s)) : 0.0f;
    const float m1 = single(aircraft.row1.massT);

    // The segment between two reference rows; only the PCN chooses it, for all three masses.
    float lowerAcn = acn2, upperAcn = acn1, lowerMass = 0.0f, upperMass = m1;
    if (aircraft.threeRows) {
        const std::vector<std::string> row2Masses = Split(aircraft.row2.massT, "|");
        // Rigid pavement with subgrade C reads index 4 * 1 + 2 = 6, the seventh mass.
        const float m2 = known ? single(fieldAt(row2Masses, static_cast<std::size_t>(4 * pavement + s))) : 0.0f;
        const float m3 = known ? single(aircraft.row3.massT) : 0.0f;
        // A PCN equal to the second ACN takes the lower segment. The line gives the same mass at
        // that point, but the third row's mass then becomes the segment's lower mass, which
        // massVerdictColour compares against.
        if (pcn > acn2) {
            lowerMass = m2;
        } else {
            lowerAcn = acn3;
            upperAcn = acn2;
            lowerMass = m3;
            upperMass = m2;
        }
    } else {
        lowerMass = single(aircraft.row2.massT);
    }
    // Reading the mass back from its text drops the single-precision tail: 55.1 held as a float
    // widens to about 55.0999985, which massVerdictColour would count as below a limit of 55.1,
    // turning yellow into cyan.
    out.segmentLowerMassText = withSeparator(singleText(lowerMass), decimalSeparator);
    out.segmentLowerMassT = ValLocale(std::string_view(out.segmentLowerMassText));

    out.tyreLimitText = tyrePressureLimitText(runway.tyre).value_or(previousTyreLimit);
    // The comparison is strict: 1.25 MPa against a limit of 1.25 raises no warning.
    out.tyreWarning = ValLocale(std::string_view(aircraft.tyrePressureMpa)) > ValLocale(std::string_view(out.tyreLimitText));

    const float dMass = upperMass - lowerMass;
    const float dAcn = upperAcn - lowerAcn;
    // Equal ACN values would mean a division by zero, so the masses then keep their initial 0.
    if (dAcn != 0.0f) {
        // With 58 t at ACN 30 and 78 t at ACN 40, a PCN of 35 gives 58 + 5 * 20 / 10 = 68. The
        // flexible margin reads the line at 38.5 and gives 75; the tolerance reads it at 52.5 and
        // gives 103, beyond the table.
        const auto massAt = [&](double acn) {
            return static_cast<double>(lowerMass) +
                   (acn - static_cast<double>(lowerAcn)) * static_cast<double>(dMass) / static_cast<double>(dAcn);
        };
        out.limitT = roundMassT(massAt(pcn));
        out.marginLimitT = marginedPcn ? roundMassT(massAt(*marginedPcn)) : 0.0;
        out.toleranceT = roundMassT(massAt(kToleranceFactor * pcn));
    }
    out.limitText = massText(out.limitT, decimalSeparator);
    out.marginLimitText = massText(out.marginLimitT, decimalSeparator);
    out.toleranceText = massText(out.toleranceT, decimalSeparator);

    out.summary = "Limitation à " + out.limitText + " tonnes. Limitation avec marge OACI à " + out.marginLimitText +
                  " tonnes.\r\nOEW (Masse Mini) = " + aircraft.oewT + " tonnes.";
    out.notice = static_cast<double>(m1) > out.toleranceT
                     ? "Une tolérance peut être demandée pour une masse inférieure à " + out.toleranceText + " T."
                     : std::string("Une tolérance peut être demandée pour opérer à la MRW.");
    out.boldPavement = pavement;
    // An unknown pavement clears the subgrade too, so no subgrade is marked without its pavement.
    out.boldSubgrade = pavement >= 0 ? s : -1;
    return out;
}

} // namespace orb
