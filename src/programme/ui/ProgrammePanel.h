#pragma once
// The programme panel of the main window (Fraregrou(23)): the report of the aerodrome on display,
// the "Details" listing, and the summary the fleet KML export asks for. It reads the programme
// file of the current cycle once per file stamp and paints the values the core computes.
#include "aerodromeinfo/StatusPanelView.h"
#include "common/Clock.h"
#include "common/FileCache.h"
#include "programme/ProgrammeListing.h"
#include "programme/ProgrammeReport.h"

#include <QObject>

#include <functional>
#include <memory>

namespace orb {

class ControlTree;
struct SessionState;

class ProgrammePanel : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        AerodromeNameOf nameOf; // IATA code, name and tags of a destination
        // The fleet-status panel of the aerodrome on display, as the status refresh left it: the
        // report shows its remarks and sets the security icons from it.
        std::function<const StatusPanelView&()> statusView;
        // Says a message in the main window (a programme file there that gives no row).
        std::function<void(const QString&)> tell;
    };

    ProgrammePanel(ControlTree& controls, const SessionState& state, const Clock& clock, Hooks hooks,
                   QObject* parent = nullptr);

    // The report of the aerodrome in T(0); `withMessage` says so when it has no role.
    void RapportProgramme(bool withMessage);
    // The listing in RES(2).
    void ListeProgramme();
    // "Details": the listing, or back to the report while the listing is on show.
    void details();
    // The summary of the aerodrome in T(0) for the fleet KML export; nullopt without a programme
    // file. Sets the security icons of a shown aerodrome.
    std::optional<ProgrammeSummary> InfoProgramme();

    // The report of any aerodrome with its fleet-status panel, from a programme file and the names
    // of an aerodrome file a job holds, without showing it (the map exports read its RES lines);
    // the company information counted as shown.
    ProgrammeReport reportOf(const ProgrammeFile* file, const AerodromeNameOf& nameOf,
                             const std::string& icao, const StatusPanelView& status) const;
    // The summary of any aerodrome, from the same: its remark is the status remark as the report
    // leaves it, joined with the official remark. nullopt without a programme file.
    std::optional<ProgrammeSummary> summaryOf(const ProgrammeFile* file, const AerodromeNameOf& nameOf,
                                              const std::string& icao, const StatusPanelView& status) const;

    // The cycle's programme file, parsed once per file stamp; null when the cycle has none or it
    // gives no row (unreadable, read as nothing, empty, a header alone).
    const ProgrammeFile* file();
    // The same file, kept alive by the pointer returned when a newer one is read.
    std::shared_ptr<const ProgrammeFile> sharedFile();

    // Why the cycle's programme file that is there gives no row: "Le fichier Programme2612.csv
    // n'est pas lu : fichier vide."; empty when it is missing.
    QString unusableFileNote() const;

private:
    void showSecurityIcons(bool red, bool orange);
    std::string shownIcao() const;
    StatusPanelView shownStatus() const;

    ControlTree& controls_;
    const SessionState& state_;
    const Clock& clock_;
    Hooks hooks_;
    FileCache<ProgrammeFile> cache_;
    QString listingTitle_; // the period caption the last report wrote into Label38
};

} // namespace orb
