#pragma once
// The two hidden pictures behind the credit line of the information panel, and the countdown
// of the hover timer that hides them (and the hover picture of the chart) again.

namespace orb {

// The zone of the credit line that reveals a picture: strictly inside 1850 < x < 2700 and
// y < 180, twips from the label's top left corner. Its edges reveal nothing.
bool inRevealZone(int xTwips, int yTwips);

// Which hidden picture a reveal shows: 1 first, then 0, then 1 again, alternating.
class HiddenPictureAlternation {
  public:
    // The index (0 or 1) to show now; the next call gives the other one.
    int next() {
        const int shown = seen_ ? 0 : 1;
        seen_ = !seen_;
        return shown;
    }

  private:
    bool seen_ = false; // the "vu" mark of the first picture
};

// The hover timer's count. Starting the timer again before its run ends does not reset the
// count, so the pictures go 46 ticks after the first start of a run, not after the last one.
class HoverCountdown {
  public:
    static constexpr int kLastTick = 45;

    // One tick; true when the run is over: the count is back at 0, the timer must stop and the
    // pictures be hidden.
    bool tick() {
        ++count_;
        if (count_ > kLastTick) {
            count_ = 0;
            return true;
        }
        return false;
    }
    int count() const { return count_; }

  private:
    int count_ = 0;
};

} // namespace orb
