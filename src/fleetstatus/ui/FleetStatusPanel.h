#pragma once
// The fleet-status panel of the main window: reads the status file, the FMS content file and the
// studies file of the current cycle (each parsed again only when it changes) and the security
// list (at start-up), computes the panel of an aerodrome and paints it (AffStatut); the studies
// view ("IGO34"), the performance view ("Perfo") and the security icons. A missing file reads as
// empty and is said in the status bar.
#include "aerodromeinfo/StatusPanelView.h"
#include "common/FileCache.h"
#include "fleetstatus/SecurityList.h"
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/StatusPanel.h"
#include "fleetstatus/Studies.h"
#include "fmscontent/FmsContent.h"

#include <QObject>

#include <functional>
#include <memory>

#include <string>

namespace orb {

class ControlTree;
struct SessionState;

class FleetStatusPanel : public QObject {
    Q_OBJECT
  public:
    FleetStatusPanel(ControlTree& controls, SessionState& state, QObject* parent = nullptr);

    // Starts reading the status, studies and FMS content files of `cycle` on threads of their
    // own (the start-up, while it builds its window): the panel's first look at them takes what
    // was read.
    static void readAhead(const std::filesystem::path& dataFolder, const std::string& cycle);

    // ChargeIGO34 and ChargeSurete: the tooltip of Btn(55) from the studies file's header, and
    // the security list, read once at start-up.
    void loadCompanyLists();

    // AffStatut: the panel of the aerodrome (ICAO, IATA) computed whole and painted; ends the
    // studies and performance views and shows "Perfo" when the cycle has a performance file.
    const StatusPanelView& AffStatut(const std::string& icao, const std::string& iata);
    // The panel of an aerodrome without painting it (the thumbnail, exports and batch tools).
    StatusPanelView stateOf(const std::string& icao, const std::string& iata = {});
    // What the panel shows now.
    const StatusPanelView& shown() const { return shown_; }

    // Btn(55): the studies view of the aerodrome shown, or, when it shows, the aerodrome again.
    void Btn55_Click();
    bool studiesViewShown() const { return studiesView_; }
    // Label2(40) "Perfo": the performance view, or, when it shows, the status panel again. A list
    // that cannot be read or holds no line is said in the status bar with its reason
    // ("Fichier illisible : ACMS2612.txt (fichier vide)"), the panel left as it is.
    void Label2_Click40();
    bool performanceViewShown() const { return performanceView_; }
    // Image5(4) and Image5(5): the security level written into RES(1), the icon hidden.
    void Image5_Click(int index);
    // IndicACMS: "Perfo" shown when the current cycle has a performance file.
    void IndicACMS();

    // The status file of the current cycle; nullptr when it is missing.
    const StatusFileIndex* statusFile();
    const StudiesFile* studiesFile();
    // The FMS content file in use (empty when it is missing).
    const FmsContent* fmsContent() const { return &fmsFile(); }
    // The security list read at start-up.
    const SecurityList& securityList() const { return security_; }
    // The same files, kept alive by the pointers returned when newer ones are read: what a job
    // that lets events run holds for its length. Null when the file is missing (never for the
    // FMS content, empty then).
    std::shared_ptr<const StatusFileIndex> sharedStatusFile();
    std::shared_ptr<const StudiesFile> sharedStudiesFile();
    std::shared_ptr<const FmsContent> sharedFmsFile() const;
    // The panel's state of any aerodrome from the files and the boxes as they are now, for a walk
    // on worker threads: safe to call from several threads at once, unchanged by later reloads.
    std::function<StatusPanelView(const std::string& icao)> stateSnapshot();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    // A file the panel reads is missing, gives no record (with the reason), or has lines it could
    // not take; empty once the file it reads has nothing more to be said of (another cycle's).
    void fileNote(const QString& text);
    // The aerodrome shown is to be displayed again (the studies view closes).
    void redisplayRequested();

  private:
    const FmsContent& fmsFile() const;
    // What the panel's boxes give every aerodrome's state.
    StatusPanelInputs boxInputs() const;
    // List10 and Text2(4) back to the aerodrome panel's look.
    void leaveStudiesView();
    void note(const QString& text);

    ControlTree& controls_;
    SessionState& state_;
    FileCache<StatusFileIndex> statusFile_;
    FileCache<StudiesFile> studiesFile_;
    SecurityList security_;
    StatusPanelView shown_ = noStatusPanelView();
    std::string shownIcao_, shownIata_;
    bool studiesView_ = false;
    bool performanceView_ = false;
    QString lastNote_;
};

} // namespace orb
