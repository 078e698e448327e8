#pragma once
// The sun panel of the aerodrome shown: today's end of night, sunrise, sunset and start of night
// in UTC (RES(0), in the result panel Fraregrou(23)), the night rule (Option7(0) 6°, Option7(1)
// a fixed offset), and "Tableau complet" (Btn(50)) writing and opening the yearly table. Opened
// by a click on the local time, its labels, DST and zone boxes, or the sun and moon icons.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/SunTimes.h"
#include "common/Clock.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"

#include <QObject>

#include <functional>
#include <optional>
#include <utility>

namespace orb {

class ControlTree;

class SunPanel : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<void()> showAgain;                          // AffTerrain
        std::function<const AerodromeDisplay&()> display;         // the aerodrome shown
    };
    SunPanel(ControlTree& controls, const SessionState& state, const Clock& clock, Dialogs& dialogs,
             Hooks hooks, QObject* parent = nullptr);

    // AffSoleilJour. For an aerodrome whose position does not read it says so and shows nothing.
    void AffSoleilJour();
    // EditeHorairesSoleil (Btn(50)): writes HorairesSoleil.html and opens it; for an aerodrome
    // whose position does not read it says so and writes nothing.
    void EditeHorairesSoleil();
    // T(index) clicked: 0 and 1 go to the search boxes, 11 and 12 open the sun panel.
    void T_Click(int index);
    // How the written table is handed to the desktop (tests replace it).
    void setFileOpener(std::function<void(const QString&)> opener) { openFile_ = std::move(opener); }

  signals:
    // The world map goes to its sun mode.
    void sunModeRequested();

  private:
    NightRule rule() const;
    // Latitude and longitude (North and East positive) the sun is computed for: the aerodrome
    // shown, when its position reads. Otherwise none, and the user is told why when an aerodrome
    // is shown: no times of another place are shown or written for it.
    std::optional<std::pair<double, double>> sunPlace(const AerodromeDisplay& shown);

    ControlTree& controls_;
    const SessionState& state_;
    const Clock& clock_;
    Dialogs& dialogs_;
    Hooks hooks_;
    std::function<void(const QString&)> openFile_;
};

} // namespace orb
