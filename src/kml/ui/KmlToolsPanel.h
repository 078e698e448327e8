#pragma once
// The KML tools of the main window that work on one point: the icon row PT and its preview Image3,
// the line-colour swatches Label22 and their bar Label23, the single-point files (a runway end, the
// aerodrome shown) and the three position icons of the aerodrome panel: Image5(6) writes the
// aerodrome's point file, Image5(7) opens the online map there, Image5(8) starts the decoder.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "common/Arinc.h"
#include "common/Settings.h"
#include "kml/ui/KmlFileWriter.h"
#include "session/SessionState.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace orb {

class Dialogs;
class ControlTree;

// The online map page of a position: setting "data"/"PageCarte" (an http(s) address) with the path
// "/maps" and the query ll=<lat>,<lon>&spn=0.05&t=h&hl=fr. `error` says in French why there is none.
struct MapPage {
    QUrl url;
    QString error;
};
MapPage mapPageUrl(const Settings& settings, const std::string& latitudeText, const std::string& longitudeText);

class KmlToolsPanel : public QObject {
    Q_OBJECT
public:
    using PageOpener = std::function<bool(const QUrl&)>;

    KmlToolsPanel(ControlTree& controls, SessionState& state, const Settings& settings, Dialogs& dialogs,
                  KmlFileWriter& writer, std::function<const AerodromeDisplay&()> display, QObject* parent = nullptr);

    void setPageOpener(PageOpener opener) { openPage_ = std::move(opener); }

    // The icon of the placemarks without description: PT(index)'s file; Image3 shows it.
    void PT_Click(int index);
    // The line colour: swatch `index`'s KML colour, Label23 in its colour.
    void Label22_Click(int index);
    // Mode 0 point file, 1 online map, 2 decoder; other modes do nothing.
    void VoirPosition(int mode);
    // The one-point file "<name>.kml" (ARINC latitude and longitude); opened when "Kml auto Open"
    // is ticked. A blank name or latitude writes nothing; a bad position or name gives a message.
    void ExpPointGoogle(const std::string& name, const std::string& latitude, const std::string& longitude);

    // The full path of PT(index)'s picture; empty for an empty or missing element.
    QString iconPath(int index) const;

private:
    // The online map page centred on a position that reads.
    void openMap(const ArincPosition& position);
    void startDecoder();

    ControlTree& controls_;
    SessionState& state_;
    const Settings& settings_;
    Dialogs& dialogs_;
    KmlFileWriter& writer_;
    std::function<const AerodromeDisplay&()> display_;
    PageOpener openPage_;
};

} // namespace orb
