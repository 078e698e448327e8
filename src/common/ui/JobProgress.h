#pragma once
// What a running job reports to its panel and asks of it, through its hold: the percentage shown
// as the panel shows it, the window's events run once at each report and check (the one place a
// job lets them run), the stop read (the slot's, or the panel's own box), and the pause waited
// out where the walk asks for it (between two items, no worker starting one meanwhile).
#include "common/JobRunner.h"
#include "common/ui/JobSlot.h"

#include <functional>

namespace orb {

class JobProgress final : public ProgressSink {
  public:
    // `show` paints the percentage (may be empty); `alsoStop` is a stop of the panel's own beyond
    // the slot's (a ticked "Stop" box; may be empty).
    explicit JobProgress(const JobSlot::Hold& hold, std::function<void(int percent)> show = {},
                         std::function<bool()> alsoStop = {})
        : hold_(hold), show_(std::move(show)), alsoStop_(std::move(alsoStop)) {}

    // Paints the percentage and lets the events run: the job shows itself as it starts.
    void progress(int percent) override {
        if (show_) {
            show_(percent);
        }
        hold_.letEventsRun(JobSlot::Hold::AtPause::GoOn);
    }
    bool stopRequested() override {
        hold_.letEventsRun(JobSlot::Hold::AtPause::GoOn);
        return hold_.stopAsked() || (alsoStop_ && alsoStop_());
    }
    void waitWhilePaused() override { hold_.waitWhilePaused(); }

  private:
    const JobSlot::Hold& hold_;
    std::function<void(int)> show_;
    std::function<bool()> alsoStop_;
};

} // namespace orb
