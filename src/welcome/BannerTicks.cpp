/*
 * Turns the banner's running count into one step of instructions per tick, which the caller
 * applies to its widgets.
 */
#include "welcome/BannerTicks.h"

#include "common/VbText.h"

#include <cstdlib>

namespace orb {

int bannerColourIndex(int n) {
    // n = 47 gives 0.5, rounded to 0; n = 51 gives 1.5, rounded to 2.
    const int rounded = static_cast<int>(roundHalfEven((n - 45) / 4.0));
    return std::abs(rounded % 16);
}

BannerStep BannerTicks::tick() {
    static constexpr std::array<int, 8> kHideAbove = {0, 105, 108, 111, 114, 118, 121, kLastStrip};
    const int n = count_;
    ++count_;
    BannerStep step;
    for (std::size_t strip = 1; strip < kHideAbove.size(); ++strip) {
        // n = 106 hides strip 1 alone, n = 126 all seven.
        step.hide[strip] = n > kHideAbove[strip];
    }
    step.stopTimer = n > kLastStrip;
    if (n > kShowAfter && n < kHideFrom) {
        step.showStripsIfBoxHidden = true;
        step.labelColour = kBannerColours[static_cast<std::size_t>(bannerColourIndex(n))];
    }
    return step;
}

} // namespace orb
