#pragma once
// The shared mouse handlers of the edit boxes Text4: a click on a landing-distance box (3 or 15)
// asks for the landing-distance check with the typed figure; a double click empties the boxes 0
// to 6 (never a role note, 7 and above).
#include <QObject>

namespace orb {

class ControlTree;

class EditBoxClicks : public QObject {
    Q_OBJECT
  public:
    explicit EditBoxClicks(ControlTree& controls, QObject* parent = nullptr);

    void Text4_Click(int index);
    void Text4_DblClick(int index);

  signals:
    // The landing distance available typed (metres; 0 when the box holds no number).
    void landingDistanceCheckRequested(double distanceM);

  private:
    ControlTree& controls_;
};

} // namespace orb
