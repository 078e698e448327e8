#pragma once
// The batch panel Frame9 of the walks over every listed aerodrome (synthesis site, thumbnail
// album, the corridor's pictures), one for the window: shown while a walk runs, its stop button
// Command15 and its pause button Command16 ("Pause" / "Reprendre"), and the walk's progress in the
// window's title.
#include "common/JobRunner.h"

#include <QObject>
#include <QString>

namespace orb {

class ControlTree;

class BatchProgress : public QObject, public ProgressSink {
    Q_OBJECT
  public:
    explicit BatchProgress(ControlTree& controls, QObject* parent = nullptr);

    // A walk starts: the panel shown at the left edge, the pause button reading "Pause" whatever
    // it read before, no stop asked.
    void begin();
    // The walk ended: the panel hidden.
    void end();
    // The title of the window, "07.5 %".
    void showCaption(const QString& caption);

    // Command15: stop; Command16: pause or resume.
    void Command15_Click();
    void Command16_Click();

    void progress(int) override {}
    bool stopRequested() override;
    void waitWhilePaused() override;

  private:
    bool paused() const;
    ControlTree& controls_;
    bool stop_ = false;
};

} // namespace orb
