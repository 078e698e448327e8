#pragma once
// "Exporter" (Btn(2)): the briefing page of the aerodrome shown, with its MSA and chart pictures,
// written into <data>\EXP\ and shown in the web panel; and the "Tout" / "Rien" labels Label10(5)
// and Label10(9) that tick or clear every section box Export(i).
#include "aerodromeinfo/StatusPanelView.h"
#include "reports/BriefingPage.h"
#include "session/SessionState.h"

#include <QImage>
#include <QObject>

#include <filesystem>
#include <functional>

namespace orb {

class Dialogs;
class ControlTree;

class BriefingExport : public QObject {
    Q_OBJECT
  public:
    // What the export reads of the main window.
    struct Hooks {
        std::function<const AerodromeDisplay&()> display;
        std::function<StatusPanelView()> refreshStatus; // AffStatut, the panel as refreshed
        std::function<QImage()> chartPicture;            // Carte as drawn
        std::function<QImage()> msaPicture;              // PicMSA as drawn
        RunwayMinimaLookup minimaOf;                     // ChercheMinima of a runway caption
        std::function<bool(const std::filesystem::path&)> showPage; // the web panel
    };

    BriefingExport(ControlTree& controls, SessionState& state, Dialogs& dialogs, Hooks hooks,
                   QObject* parent = nullptr);

    // ExporteHTMLTerrain for the aerodrome shown. Returns the page written (empty when none: the
    // user has been told why). A picture that could not be written is said; the page still shows.
    std::filesystem::path exportShown();
    // Label10_Click: 5 ticks every section box, 9 clears them, any other index does nothing.
    void Label10_Click(int index);

  private:
    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    Hooks hooks_;
};

} // namespace orb
