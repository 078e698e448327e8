#pragma once
// The route paste panel Fraregrou(0): the flight-plan text pasted into Text17 becomes its tokens
// (List27(0)), the route list (List27(1), kept in the session for the corridor tools) and the KML
// file "<departure>-<destination>.kml" of the route and its alternate leg. A double click on
// Label41 fills Text17 with a sample plan.
#include "kml/ui/KmlFileWriter.h"
#include "session/SessionState.h"

#include <QObject>

namespace orb {

class Dialogs;
class ControlTree;

class RoutePastePanel : public QObject {
    Q_OBJECT
public:
    RoutePastePanel(ControlTree& controls, SessionState& state, Dialogs& dialogs, KmlFileWriter& writer,
                    QObject* parent = nullptr);

    // "Fichier KML" (Btn(32)): reads Text17 again and writes the route file.
    void ExpRouteGoogle();
    // The first part of "Couloir" (Btn(34)): the plan is read only while there is no route yet.
    void readPlanUnlessRouteExists();
    // Label41's double click: the sample plan into Text17, nothing read or written.
    void Label41_DblClick();

private:
    // The route boxes painted at once, before what follows the reading of a plan.
    void paintRoute();

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    KmlFileWriter& writer_;
};

} // namespace orb
