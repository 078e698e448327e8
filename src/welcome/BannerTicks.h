#pragma once
// The start-up banner's tick-by-tick animation: strips shown, label colour cycled, strips hidden
// one after the other.
#include <array>
#include <optional>

namespace orb {

// The sixteen colours the banner label cycles through, as Windows colours (&HBBGGRR).
inline constexpr std::array<int, 16> kBannerColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The colour number of tick count n: (n - 45) / 4 rounded half to even, modulo 16, absolute.
int bannerColourIndex(int n);

// What one tick of the banner timer does. Strips are numbered 1 to 7 as Picture1(1..7);
// strip 5 is the greeting box.
struct BannerStep {
    std::array<bool, 8> hide{};         // hide[i]: hide strip i (index 0 unused)
    bool showStripsIfBoxHidden = false; // show strips 1-7 when strip 5 is hidden
    std::optional<int> labelColour;     // the new fore colour of the moving label, &HBBGGRR
    bool stopTimer = false;             // the banner is over: disable the timer
};

// The banner's counter and its rules. Counting from 0 the strips show from the 47th tick, the
// label changes colour about every fourth tick and the last strip goes at the 127th tick.
class BannerTicks {
  public:
    static constexpr int kShowAfter = 45; // shown while 45 < n < 105
    static constexpr int kHideFrom = 105;
    static constexpr int kLastStrip = 125;     // n above it hides strip 7 and stops the timer
    static constexpr int kStopCount = 200;     // a mouse move over a strip: all gone next tick
    static constexpr int kChristmasStart = 70; // shown from the first tick

    explicit BannerTicks(int startCount = 0) : count_(startCount) {}

    // One tick: reads the counter n, advances it, and tells what to change.
    BannerStep tick();
    // A mouse move over the banner: the next tick hides every strip and stops.
    void stopAtNextTick() { count_ = kStopCount; }
    int count() const { return count_; }

  private:
    int count_;
};

} // namespace orb
