#pragma once
// The great-circle commands of the route panel: "Orthodromie" (Btn(14)) between the codes of
// Text4(0) and Text4(1), with the track and distance in Label20 and the route's KML file, and
// "Liste Ortho" (Btn(18)), one route per line of a list, each in the next colour swatch.
#include "common/ui/JobSlot.h"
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
    GreatCircleTool(ControlTree& controls, SessionState& state, KmlFileWriter& writer, Dialogs& dialogs,
                    CorridorHooks hooks, QObject* parent = nullptr);

    // OrthoKML: the route between the two codes typed (upper case, trimmed in their boxes).
    void OrthoKML();
    // ListeOrtho over the lines of Text7.
    void Btn18_Click();
    // ListeOrtho over `lines` ("LFPG-KJFK"). One run of the tool at a time: a second start while
    // one lets events run is refused; a close ends it before its next file. The routes refused for
    // an aerodrome whose position does not read are said once, at the end.
    void ListeOrtho(const QStringList& lines);

private:
    bool ticked(const char* box) const;
    // The route of the codes typed, from the files of `snapshot`; false when a close stopped it.
    // A route refused for an aerodrome whose position does not read is said at once, or, given
    // `refusals`, added to them as "LFPG-EIDW (EIDW)".
    bool drawRoute(const JobSnapshot& snapshot, const JobSlot::Hold& hold, QStringList* refusals = nullptr);

    ControlTree& controls_;
    SessionState& state_;
    KmlFileWriter& writer_;
    Dialogs& dialogs_;
    CorridorHooks hooks_;
    JobSlot* slot_ = nullptr;
};

} // namespace orb
