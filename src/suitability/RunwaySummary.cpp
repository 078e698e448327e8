/*
 * Turns the text of the runway labels into ends and reduces them to the count and the two landing
 * distances. runwayEnds hands each label, with the runway line of the same index, to
 * readRunwayEnd, which cuts its fields out of the captions by position. DescriptifPiste drops the
 * refused ends, then makes two independent passes: one counts usable ends and finds their shortest
 * LDA, the other pairs opposite directions. Nothing is kept between calls.
 */
#include "suitability/RunwaySummary.h"

#include "aerodromeinfo/AerodromeDisplay.h"
#include "common/VbText.h"

#include <cmath>

namespace orb {
namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr std::size_t kPairedEnds = 31;

bool holdsAny(std::string_view text, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words) {
        if (text.find(w) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// "27" gives 27 + 18 = 45, less 36 = 9, written "09"; "09L" gives "27R". The two digits matter
// because designators are compared as text. A third character other than L, R or C is dropped.
std::string reciprocalOf(std::string_view designator) {
    int qfu = static_cast<int>(Val(Left(designator, 2))) + 18;
    if (qfu > 36) {
        qfu -= 36;
    }
    std::string reciprocal = formatNumber(qfu, "00");
    if (designator.size() == 3) {
        switch (designator[2]) {
        case 'L': reciprocal += 'R'; break;
        case 'R': reciprocal += 'L'; break;
        case 'C': reciprocal += 'C'; break;
        default: break;
        }
    }
    return reciprocal;
}

} // namespace

std::optional<RunwayEnd> readRunwayEnd(std::string_view caption, std::string_view thresholdCaption,
                                       std::string_view runwayLine) {
    if (caption.empty()) {
        return std::nullopt;
    }
    RunwayEnd end;
    end.caption = std::string(caption);
    const std::size_t blank = caption.find(' ');
    // Mid counts from 1 and find from 0: in "RW09L 3200m X 45m" the blank is at 5, so 5 - 2 = 3
    // characters from the third give "09L".
    end.designator = blank == std::string_view::npos ? Mid(caption, 3) : Mid(caption, 3, long(blank) - 2);
    end.lengthM = blank == std::string_view::npos ? 0 : Val(caption.substr(blank + 1));
    // 1000 ft is 304.8 m and counts as 304.
    end.displacedM = std::floor(Val(thresholdCaption) * kMetresPerFoot);
    end.ldaM = end.displacedM > 0 ? end.lengthM - end.displacedM : end.lengthM;
    const std::size_t x = caption.find(" X");
    end.widthM = x == std::string_view::npos ? 0 : Val(Mid(caption, long(x) + 4));
    // The search for surface words is case-sensitive, so the line must be in upper case first.
    end.lineUpper = toUpperAscii(runwayLine);
    end.unpaved = holdsAny(end.lineUpper, {"LATERITE", "GRASS", "TURF", "GRAVEL"});
    end.refusal = runwayFiguresRefusal(caption, thresholdCaption);
    return end;
}

std::vector<RunwayEnd> runwayEnds(const AerodromeDisplay& display) {
    std::vector<RunwayEnd> ends;
    for (std::size_t i = 0; i < display.runwayLabels.size(); ++i) {
        const RunwayLabel& label = display.runwayLabels[i];
        // A label without a runway line gets an empty one, and its end then counts as paved.
        const std::string_view line = i < display.runways.size() ? std::string_view(display.runways[i].line) : "";
        if (auto end = readRunwayEnd(label.caption, label.sdText, line)) {
            ends.push_back(std::move(*end));
        }
    }
    return ends;
}

std::string RunwaySummary::text() const {
    return formatNumber(usableRunways, "00") + "|" + formatDoubleShort(shortestLdaM) + "|" +
           formatDoubleShort(retainedLdaM);
}

RunwaySummary DescriptifPiste(const std::vector<RunwayEnd>& allEnds, double thresholdM) {
    // Refused ends go first, so that they take none of the places in the pairing. The pointers
    // refer to the caller's vector.
    std::vector<const RunwayEnd*> ends; // the ends whose figures can be judged
    ends.reserve(allEnds.size());
    for (const RunwayEnd& end : allEnds) {
        if (end.refusal.empty()) {
            ends.push_back(&end);
        }
    }
    RunwaySummary summary;
    int usableEnds = 0;
    for (const RunwayEnd* end : ends) {
        // Both limits are strict: a width of 29 m, or an LDA equal to the threshold, does not
        // count.
        if (end->widthM > 29 && end->ldaM > thresholdM && !end->unpaved) {
            ++usableEnds;
            if (end->ldaM < summary.shortestLdaM) {
                summary.shortestLdaM = end->ldaM;
            }
        }
    }
    // Ends are halved without checking that they belong together: three usable ends give one
    // runway.
    summary.usableRunways = usableEnds / 2;
    // The LDA of an end for the pairing: its length when no positive threshold shortens it.
    const auto pairingLda = [](const RunwayEnd& end) {
        const double lda = end.displacedM > 0 ? end.ldaM : 0;
        return lda == 0 ? end.lengthM : lda;
    };
    const std::size_t paired = std::min(ends.size(), kPairedEnds);
    for (std::size_t i = 0; i < paired; ++i) {
        const std::string reciprocal = reciprocalOf(ends[i]->designator);
        for (std::size_t j = 0; j < paired; ++j) {
            if (ends[j]->designator != reciprocal) {
                continue;
            }
            // Ends of 3200 and 2900 m give 2900; a second runway with 2700 both ways gives 2700,
            // so 2900 is retained. Each pair is met from both sides, which leaves the maximum
            // unchanged.
            const double m = std::min(pairingLda(*ends[i]), pairingLda(*ends[j]));
            if (m > summary.retainedLdaM) {
                summary.retainedLdaM = m;
            }
        }
    }
    return summary;
}

} // namespace orb
