#pragma once
// The radius panel Frame14: the aerodromes within Text10 NM of the aerodrome shown ("Proximité")
// or of a typed position ("Chercher"), nearest first in List20, the filter "Adéquats", a result
// clicked shown with its true course in Label28. The world map listens to its signals for the
// marker Shape4 and the ring; the aerodrome position of T(0) is never changed here.
#include "aerodromeinfo/HeaderFields.h"
#include "aerodromes/PositionIndex.h"
#include "aerodromes/TypedPosition.h"
#include "session/SessionState.h"

#include <QObject>

#include <functional>

namespace orb {

class Dialogs;
class ControlTree;

class RadiusSearchPanel : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<const PositionIndex&()> positions; // the current cycle's positions
        std::function<const std::string&()> pointList;   // the point list, built when empty
        // Runs the aerodrome display of the current aerodrome again and gives its position.
        std::function<AerodromePosition()> redisplay;
    };
    RadiusSearchPanel(ControlTree& controls, SessionState& state, Dialogs& dialogs, Hooks hooks,
                      QObject* parent = nullptr);

    // The panel's menu labels: 0 "Proximité", 4 "Chercher", 5 "Fermer", 84 "Adéquats".
    void Btn_Click(int index);
    // A typed box or hemisphere changed: the marker follows a valid position; nothing is searched.
    void Text9_Change();
    // The result at `row` chosen: List1 selects it, Label28 shows its course.
    void List20_Click(int row);

signals:
    // The world map's marker Shape4 goes to this point (degrees, North and East positive).
    void markerMoved(double latDeg, double lonDeg);
    // A search ran around this point: the world map places its marker and draws the ring of the
    // radius (NM, after the whole-earth rule).
    void searched(double latDeg, double lonDeg, double radiusNm);
    // "Fermer": the world map clears its overlay.
    void closed();
    // A result was chosen: the aerodrome list selects this code.
    void aerodromeChosen(const QString& icao);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Proximite();
    void SaisiePosition();
    void ListeAdequats();
    // Shows the panel, the reference in the boxes, and lists the aerodromes around it.
    void search(const TypedPosition& boxes, double latDeg, double lonDeg);
    TypedPosition typed() const;
    void showTyped(const TypedPosition& boxes);
    void fillResults();

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    Hooks hooks_;
    std::string searchCentreIcao_; // the aerodrome the last search was made around; empty for a typed point
};

} // namespace orb
