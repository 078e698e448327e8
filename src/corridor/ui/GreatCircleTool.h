#pragma once
// The great-circle commands of the route panel: "Orthodromie" (Btn(14)) between the codes of
// Text4(0) and Text4(1), with the track and distance in Label20 and the route's KML file, and
// "Liste Ortho" (Btn(18)), one route per line of a list, each in the next colour swatch.
#include "corridor/ui/CorridorHooks.h"
#include "session/SessionState.h"

#include <QObject>
#include <QStringList>

namespace orb {

class Dialogs;
class KmlFileWriter;
class ControlTree;

class GreatCircleTool : public QObject {
    Q_OBJECT
public:
    GreatCircleTool(ControlTree& controls, SessionState& state, KmlFileWriter& writer, CorridorHooks hooks,
                    QObject* parent = nullptr);

    // OrthoKML: the route between the two codes typed (upper case, trimmed in their boxes).
    void OrthoKML();
    // ListeOrtho over the lines of Text7.
    void Btn18_Click();
    // ListeOrtho over `lines` ("LFPG-KJFK").
    void ListeOrtho(const QStringList& lines);

private:
    bool ticked(const char* box) const;

    ControlTree& controls_;
    SessionState& state_;
    KmlFileWriter& writer_;
    CorridorHooks hooks_;
};

} // namespace orb
