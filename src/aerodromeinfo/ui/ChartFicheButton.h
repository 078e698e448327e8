#pragma once
// The menu label Btn(59) "Kelmora": shown after each aerodrome chosen in a list when the company
// documents folder (Text2(7)) holds the aerodrome's fiche, coloured by the age of its export; a
// click opens the fiche, after a warning when it is too old.
#include "aerodromeinfo/ChartFiche.h"
#include "common/Clock.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace orb {

class ControlTree;

class ChartFicheButton : public QObject {
    Q_OBJECT
  public:
    ChartFicheButton(ControlTree& controls, const SessionState& state, const Clock& clock,
                     Dialogs& dialogs, QObject* parent = nullptr);

    // VerifFichePDF: looks for the fiche of the aerodrome shown and sets Btn(59).
    void check();
    // Btn(59) clicked: opens the fiche. False when nothing was opened (no fiche, or the user
    // declined the warning): the menu's common step does not follow.
    bool click();
    // How the fiche is handed to the desktop (tests replace it).
    void setFileOpener(std::function<void(const QString&)> opener) { openFile_ = std::move(opener); }

  private:
    ControlTree& controls_;
    const SessionState& state_;
    const Clock& clock_;
    Dialogs& dialogs_;
    std::function<void(const QString&)> openFile_;
    ChartFicheFinder finder_;
    std::optional<FicheFound> found_; // what the last check found, for the click
    std::string foundFor_;            // the aerodrome it was found for
    std::filesystem::path foundIn_;   // the documents folder it was found in
};

} // namespace orb
