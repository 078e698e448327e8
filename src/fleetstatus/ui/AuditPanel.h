#pragma once
// The audit panel of the programme window ("Manex Vs Programme", Frame2): the fleet boxes of the
// programme's types, the family and option boxes, "Aucun"/"Tous", the "STOP" box, the progress
// line Label13 and the report box Couille, with the catalogue check (Command30), the status
// versus programme audit (Command25), its per-family pages (Command26) and the documentation gaps
// audit (Command20). Self-contained: the hosting window hands it its documents through the
// constructor and listens to its signals.
#include "common/CommandInputs.h"
#include "common/JobRunner.h"
#include "common/ui/JobProgress.h"
#include "common/ui/JobSlot.h"
#include "fleetstatus/AuditInputs.h"
#include "fleetstatus/DocumentationGaps.h"
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/SurnotationAudit.h"
#include "programme/AlternatesCatalogue.h"

#include <QGroupBox>
#include <QMap>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orb {

class Dialogs;

class AuditPanel : public QGroupBox {
    Q_OBJECT
  public:
    // The documents are taken as an audit starts and held to its end: a file loaded, saved or
    // refreshed while the audit lets events run changes nothing of what it reads.
    template <class T> using Held = std::shared_ptr<const T>;
    struct Inputs {
        std::function<Held<StatusFileIndex>()> statusFile;    // the current cycle's; null: none
        std::function<std::string()> cycle;                   // "2612"
        // The data folder, where each audit's check looks for the files it reads.
        std::function<std::filesystem::path()> dataFolder;
        std::function<Held<ProgrammeFamilies>()> programme;   // the chosen schedule; null: none
        std::function<Held<AlternatesCatalogue>()> catalogue; // the chosen catalogue; null: none
        std::function<Held<FmsLevels>()> fmsLevels;           // null: no FMS content
        // Writes a file of the data folder whole and opens it; false (the user told) when it
        // cannot. When `quiet` (the audit was stopped by a close) it is written but neither opened
        // nor any failure said. Used for SurnotationManexiale.csv (Windows-1252 bytes).
        std::function<bool(const std::string& fileName, const std::string& bytes, bool quiet)> writeAndOpen;
        // For "Lacunes Manex": the studies file (null: none) and the FMS content (null: none).
        std::function<Held<StudiesFile>()> studies;
        std::function<Held<FmsContent>()> fmsContent;
        // What an audit looks up in the aerodrome file and the loaded schedule, bound as it starts
        // to the files and schedule it then holds to its end. May be empty, and so may each.
        struct Lookups {
            // An aerodrome's name for the per-family page (empty when unknown).
            std::function<std::string(const std::string& icao)> nameOf;
            // The ICAO code of a station (empty when unknown) and the flights of a station for a
            // type code with the two-month option.
            std::function<std::string(std::string_view iata)> icaoOf;
            std::function<StationFlights(std::string_view iata, std::string_view code, bool twoMonthsOnly)> flights;
            // The stations a type code serves in the loaded schedule; empty: the programme's.
            std::function<std::vector<std::string>(std::string_view code)> stations;
        };
        std::function<Lookups()> lookups;
        // The window's type list List6 in list order (groups and the schedule's type codes): the
        // fleet boxes follow it. Empty: the programme's type codes.
        std::function<std::vector<std::string>()> typeList;
    };
    // `dialogs` says why a second audit does not start while one runs.
    AuditPanel(Inputs inputs, Dialogs& dialogs, QWidget* parent = nullptr);

    // Command2 "Manex Vs Programme": unticks "STOP", shows the panel, rebuilds the fleet boxes.
    void open();
    // CreeCasesFlottes: one visible box per entry of the type list beginning with "3" or "7".
    void rebuildFleetBoxes();
    // Command19(0) "Aucun" (false) and Command19(1) "Tous" (true).
    void setAllBoxes(bool ticked);
    // Command30: the alternates catalogue check into the report box.
    JobResult runCatalogueCheck();
    // Command25: the status versus programme audit of the ticked families.
    JobResult runSurnotation();
    // Command26(index) "Info Sup": the audit of one family turned into Comm<page name>.html.
    JobResult runInfoSup(int index);
    // Command20 "Lacunes Manex": the documentation gaps of the ticked fleets' stations, in the
    // coverage mode of Label25.
    JobResult runDocumentationGaps();
    bool running() const { return slot_->held(); }

    QPlainTextEdit* report() const { return report_; }

  signals:
    // A double click on a code of the report: an ICAO code (4 letters) or an IATA code (3).
    void aerodromeRequested(const QString& icao);
    void stationRequested(const QString& iata);
    // "Retour": the panel hid itself.
    void closed();
    // "Lacunes Manex" ended (finished or stopped): the flights of the stations it visited.
    void documentationGapsEnded(double flights);

  private:
    QCheckBox* box(const QString& name, int index) const;
    void reportDoubleClicked();
    // The status keys of the visible ticked fleet boxes; nullopt when every box is ticked.
    std::optional<std::vector<std::string>> fleetFilter() const;
    // Takes the panel for `job`: "STOP" unticked; nothing (after a message) while another runs.
    [[nodiscard]] std::optional<JobSlot::Hold> begin(const LongJob& job);
    // The audit's progress (Label13) and stop (its hold, the "STOP" box); the audits never pause.
    JobProgress progressOf(const JobSlot::Hold& hold);
    // The "STOP" box or the hold's stop, read without letting events run.
    bool stopAsked(const JobSlot::Hold& hold) const;
    void finish(JobResult result);
    Held<FmsLevels> fmsLevels() const;
    Held<StatusFileIndex> statusFile() const;
    // What an audit holds of the files it reads, taken by the check of its declaration as it
    // starts: a file the audit goes on without is null, its checks left out.
    struct AuditFiles {
        InputsCheck inputs;
        Held<ProgrammeFamilies> programme;
        Held<StatusFileIndex> status;
        Held<StudiesFile> studies;
    };
    // The check of `command`'s files, before the audit computes anything or takes the panel:
    // nothing, said in a box, when it cannot go on.
    std::optional<AuditFiles> takeFiles(const CommandInputs& command);

    Inputs inputs_;
    Dialogs& dialogs_;
    QMap<QString, QCheckBox*> boxes_; // "Check8(3)", "Check9(7)", "ChSTOP"…
    std::vector<std::string> fleetCodes_; // the programme type code of each visible fleet box
    QLabel* progress_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    JobSlot* slot_ = nullptr; // the "STOP" box
};

} // namespace orb
