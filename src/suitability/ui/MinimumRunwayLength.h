#pragma once
// The minimum runway length of the preferences panel (Minipiste): held in whole metres (halves to
// even) for the runway labels and the chart, named in the chart legend Ex(0) and Ex(4), the
// legend Label10(0) and the list operation OP(9). A value below 0 or over 9999 m is refused
// with a message and the previous text comes back.
#include "session/SessionState.h"

#include <QObject>
#include <QString>

namespace orb {

class Dialogs;
class ControlTree;

class MinimumRunwayLength : public QObject {
    Q_OBJECT
  public:
    MinimumRunwayLength(ControlTree& controls, SessionState& state, Dialogs& dialogs, QObject* parent = nullptr);

    // The text of Minipiste changed (typed, or written by the program).
    void Minipiste_Change();

  private:
    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    QString accepted_;
};

} // namespace orb
