#pragma once
// The landing-distance panel Fraregrou(2) ("LDA Mini"): the altitude, the runway count, the
// shortest and the retained LDA of the aerodrome shown, the table switch, and the display that
// colours the per-type labels of the status panel; its "LDA:" caption writes TableLDA.CSV and its
// "Notam" label the notice page TableLDA.HTM.
#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromeinfo/StatusPanelView.h"
#include "common/ui/DataFileOutput.h"
#include "session/SessionState.h"
#include "suitability/LandingDistanceDisplay.h"

#include <QObject>

#include <functional>
#include <optional>

namespace orb {

class Dialogs;
class ControlTree;

class LandingDistancePanel : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<const AerodromeDisplay&()> display; // the aerodrome shown
        std::function<StatusPanelView&()> statusView;      // what the status panel shows now
        std::function<void()> redisplay;                   // AffTerrain
    };
    LandingDistancePanel(ControlTree& controls, SessionState& state, Dialogs& dialogs, Hooks hooks,
                         QObject* parent = nullptr);

    // "LDA Mini": shows the panel filled, or hides it and shows the aerodrome again.
    void Btn37_Click();
    // The fill: altitude, runway summary, count, then one display of the shortest LDA.
    void fill();
    // The display of `ldaM` (the 2019 table when forced or when Check(14) is not ticked).
    void AffLDA(double ldaM, bool force2019);
    // The aerodrome display ran: an open panel is filled again for the aerodrome now shown.
    void afterAerodromeDisplay();
    void RecalculeLDA();       // click on "LDA:"
    bool writeTableLda();      // double click on "LDA:"
    void Check14_Click();      // the table box
    void Label21_DblClick();   // the table name: switch and show again
    bool NotamLDA();           // "Notam"

    const std::optional<LandingJudgement>& lastJudgement() const { return lastJudgement_; }
    bool algorithm2016() const;
    void setFileOpener(FileOpener opener) { open_ = std::move(opener); }

  private:
    void Text4_Change(int index);
    double fieldNumber(int index) const;

    ControlTree& controls_;
    SessionState& state_;
    Dialogs& dialogs_;
    Hooks hooks_;
    FileOpener open_;
    std::optional<LandingJudgement> lastJudgement_;
    QString lastThreshold_; // the threshold last accepted
};

} // namespace orb
