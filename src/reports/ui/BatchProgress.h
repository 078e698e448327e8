#pragma once
// The batch panel Frame9 of the walks over every listed aerodrome (synthesis site, thumbnail
// album, the corridor's pictures), one for the window: it serves one walk at a time (its slot), is
// shown while the walk runs, with its stop button Command15 and its pause button Command16
// ("Pause" / "Reprendre", the slot's pause), and the walk's progress in the window's title.
#include "common/ui/JobSlot.h"

#include <QObject>
#include <QString>

namespace orb {

class ControlTree;

class BatchProgress : public QObject {
    Q_OBJECT
  public:
    explicit BatchProgress(ControlTree& controls, QObject* parent = nullptr);

    // The panel's one job: a walk takes it before it starts, or is refused.
    JobSlot& slot() { return *slot_; }
    // The walk holding the slot starts: the panel shown at the left edge (its pause button reads
    // "Pause" from the slot's take). A stop already asked stays asked.
    void begin();
    // The walk ended: the panel hidden.
    void end();
    // The title of the window, "07.5 %".
    void showCaption(const QString& caption);

    // Command15: stop; Command16: pause or resume.
    void Command15_Click();
    void Command16_Click();

  private:
    ControlTree& controls_;
    JobSlot* slot_ = nullptr;
};

} // namespace orb
