#pragma once
// The KML files of a short list of aerodrome codes: the list typed in Text7 under the name in
// Text8 ("Liste Arpt", Btn(19)), one chart binder (its codes and name handed over by the binder
// report) and a programme destination with its alternates. Codes are looked up in the aerodrome
// list and the index without changing the aerodrome shown.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "kml/KmlBuilder.h"
#include "kml/ui/KmlFileWriter.h"
#include "session/JobSnapshot.h"
#include "session/SessionState.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orb {

class Dialogs;
class ControlTree;
class KmlToolsPanel;

class KmlListExports : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // True when the code is an entry of the aerodrome list List1.
        std::function<bool(const std::string& code)> inAerodromeList;
        // The display values of an aerodrome of the current cycle, without showing it.
        std::function<std::optional<AerodromeDisplay>(const std::string& code)> displayOf;
    };

    KmlListExports(ControlTree& controls, SessionState& state, Dialogs& dialogs, KmlFileWriter& writer,
                   KmlToolsPanel& tools, Hooks hooks, QObject* parent = nullptr);

    // "Liste Arpt": the codes of Text7 into "<Text8 or Orbelins>.kml" with the chosen icon; opened
    // when "Kml auto Open" is ticked. Codes not found are listed in one message before the write.
    void ExpListeTerrains();

    // What the binder report hands over with every binder, read as the report starts: its files
    // (the aerodromes computed and the list's entries told from them), the leave-out list
    // ARETIRER and the map icon.
    struct BinderMapInputs {
        JobSnapshot snapshot;
        std::vector<std::string> leftOut;
        std::string icon;
    };
    // The binder inputs as they are now, with `snapshot`.
    BinderMapInputs binderMapInputs(JobSnapshot snapshot) const;
    // One chart binder: its codes (one per line) into "<binder>.kml", placemarks described with the
    // longest runway and the ILS lines and styled "placemark-green" (declared in the file); codes
    // of the leave-out list get no placemark. Never opened. Returns the aerodromes found, left out
    // or not, in order, for the binder report. After a close (`quiet`) nothing is said.
    std::vector<std::string> ExpClasseurKML(const std::string& binderName, const std::string& codes,
                                            const BinderMapInputs& inputs, bool quiet);

    // The programme window's "Google Earth": "<destination>.kml" with the destination (icon PT(6))
    // and "Deg-<destination>.kml" with its alternates (icon PT(4)). The icon chosen in the PT row
    // is left as the user chose it.
    void exportDestinationAndAlternates(const std::string& destination, const std::vector<std::string>& alternates);

private:
    // The codes of `text` looked up: the displays found, the codes not found.
    struct Lookup {
        std::vector<AerodromeDisplay> found;
        std::vector<std::string> missing;
    };
    Lookup lookUp(const std::string& text,
                  const std::function<std::optional<AerodromeDisplay>(const std::string&)>& displayOf = {},
                  const std::function<bool(const std::string&)>& inList = {});
    // The typed-list export of `codesText` under `documentName` with `icon`.
    void exportTypedList(const std::string& codesText, std::string documentName, const std::string& icon, bool open);
    void reportMissing(const std::vector<std::string>& missing, const std::vector<kml::RefusedPoint>& refused);

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    KmlFileWriter& writer_;
    KmlToolsPanel& tools_;
    Hooks hooks_;
};

} // namespace orb
