#pragma once
// The pavement-strength window, form "PCNForm" ("Resistance de pistes."): every aircraft of the
// pavement file judged against the pavement classification of one runway of the aerodrome
// chosen, the details of one aircraft, and the batch export Export_PCN.csv over the aerodrome
// list. The window paints what the core computes (suitability/Pavement*.h, PcnExport.h).
#include "aerodromes/AerodromeFile.h"
#include "common/FileCache.h"
#include "common/JobRunner.h"
#include "common/ui/JobSlot.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"
#include "suitability/AircraftPavement.h"
#include "suitability/PavementEvaluation.h"
#include "suitability/PavementProgramme.h"
#include "suitability/PavementRunways.h"
#include "suitability/PavementShown.h"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace orb {

class PcnForm : public QWidget {
    Q_OBJECT
public:
    // `aerodromes` gives the current cycle's index, which the export holds to its end (the
    // window stays open until an export it runs returned). `decimalSeparator` is the user's, for the
    // masses shown and exported. The aircraft and the copies of the main lists are read here,
    // once: a new opening reads them again.
    PcnForm(SessionState& state, std::function<std::shared_ptr<const AerodromeIndex>()> aerodromes, Dialogs& dialogs,
            char decimalSeparator, QWidget* parent = nullptr);
    ~PcnForm() override;

    // "ACN/PCN": `icao` goes into Text3 and the current cycle's aerodrome of that code is shown, its
    // runway and the fields as they are when the window shows it from that cycle already.
    void setAerodromeCode(const QString& icao);

    // Aerodrome choice: the ICAO and IATA lists and the typed codes.
    void List1_Click();
    void List2_Click();
    void Text3_Change();
    void Text4_Change();
    // A line of the cycle comparison (its first four characters the code, characters 8 to 12 the
    // designator): that runway of the aerodrome of `index`, the file of the comparison's cycle
    // `cycle` the line comes from.
    void showComparisonLine(const QString& line, const AerodromeIndex& index, const std::string& cycle);
    // Runway choice in the designator list, and a user's edit of a runway field.
    void Piste_Click();
    void RWYINF_Change(int index);
    // A press, then a click, into a runway field.
    void RWYINF_MouseDown(int index);
    void RWYINF_Click(int index);
    // A click on a grid label: the aircraft's details.
    void LAB_Click(int index);
    void LabTousAucun_Click();
    void Command1_Click();
    void Command2_Click();
    // "Exporter" prepares the export, "Go" runs it.
    void Command3_Click();

    // `frame` (the cycle comparison) stands right of the window's design area, at its own top and
    // size, so that it covers nothing of the window: while it is shown the window widens to hold
    // it, and comes back onto its screen when that takes it past the screen's right edge.
    void standBeside(QWidget* frame);

    // How a written file is handed to the desktop (tests replace it).
    void setFileOpener(std::function<void(const QString&)> opener) { openFile_ = std::move(opener); }
    const std::vector<AircraftPavement>& aircraft() const { return aircraft_; }
    const std::set<std::string>& listeManex() const { return listeManex_; }
    bool exportRunning() const { return runner_.running(); }


protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildControls();
    void buildGrid();
    void buildDetails();
    void buildExportControls();
    // The window's height for its rows, within the screen's; then placeToHeight.
    void fitToScreen();
    // The bottom row on the window's bottom edge, the lists and the rows' area down to it.
    void placeToHeight();
    // The design width, or what the frame standing beside needs while it is shown.
    void fitWidth();

    const AerodromeIndex* currentIndex();
    // The programme types of the current cycle's programme file, read again whenever the file
    // changed (the programme window writes it while this window is open); none without the file.
    std::shared_ptr<const ProgrammeTypes> programme();
    // Shows what `request` asks for, as pavementLoad decides from what the window shows.
    void showRequest(PavementRequest request);
    // The aerodrome of IATA code `iata` in the current cycle's `index`.
    void showByIata(const AerodromeIndex& index, const QString& iata, RunwayWanted runway);
    // `code` written into `box` for a choice made elsewhere; a box that holds it already is left
    // as the user typed it.
    void echoCode(QLineEdit* box, const QString& code);
    // Row `row` of `list` made current without running its handler; -1 changes nothing.
    void selectQuietly(QListWidget* list, int row);
    // The runway of row `row` of the runway list parsed into the fields and judged.
    void chooseRunway(int row);
    // The programme banner of `icao` (none for an empty code), from the file as it is now; true
    // when it changed.
    bool showBanner(const std::string& icao);
    void ListePistesPCN();
    void resetResults();
    void clearGrid();
    // Starts the evaluation when the classification is complete, clears the grid when it is
    // gone, leaves it otherwise.
    void classificationChanged();
    void evaluate();
    void paintCell(QLabel* label, const PavementCell& cell);
    void showAircraftDetails(int row);
    void setField(int index, const QString& text);
    QString field(int index) const;
    PavementClassification classification() const;
    void runExport();
    void finishExport();
    // `summary` (the export's progress or summary; none before an export) in LabBilan, with the
    // problems of the pavement file.
    void showSummary(const QString& summary);

    SessionState& state_;
    std::function<std::shared_ptr<const AerodromeIndex>()> aerodromes_;
    std::shared_ptr<const AerodromeIndex> shownIndex_; // what the selections read last
    Dialogs& dialogs_;
    char decimalSeparator_;
    std::function<void(const QString&)> openFile_;

    std::vector<AircraftPavement> aircraft_;
    std::set<std::string> listeManex_;
    PavementShown shown_;             // the aerodrome, its cycle, the runway, its fields edited
    std::string tyreLimit_;           // the runway's tyre-pressure limit text (MPa)
    std::string banner_;              // programme types of the aerodrome; empty when none
    RunwayEvaluation evaluation_;     // the grid shown
    FileCache<ProgrammeTypes> programmeFile_;
    JobSlot* slot_ = nullptr; // the export's "Stop" box ChSTOP
    JobRunner runner_;

    QLineEdit* Text3_ = nullptr;
    QLineEdit* Text4_ = nullptr;
    QListWidget* List1_ = nullptr;
    QListWidget* List2_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QListWidget* Piste_ = nullptr;
    std::array<QLineEdit*, 9> RWYINF_{};
    QLineEdit* TexProg_ = nullptr;
    QLabel* LabnotinMan_ = nullptr;
    QLabel* LabLim_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* LabPcnNote_ = nullptr;
    QScrollArea* GridRows_ = nullptr; // the grid's rows, the legend and the export boxes, scrolling
    QWidget* rows_ = nullptr;         // what GridRows_ scrolls
    std::map<int, QLabel*> LAB_;
    std::vector<QLabel*> PR_;
    QGroupBox* FraHLP_ = nullptr;
    std::array<QLabel*, 5> Label2_{};
    QGroupBox* Frame1_ = nullptr;
    std::array<QLineEdit*, 31> DataAvion_{};
    QPlainTextEdit* Text1_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    std::map<int, QLabel*> Label4_;
    std::map<int, QLabel*> Labl_;
    QLabel* Label6_ = nullptr;
    QLabel* LabTol_ = nullptr;
    std::vector<QCheckBox*> ChExport_;
    QLabel* LabTousAucun_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QCheckBox* ChSTOP_ = nullptr;
    QGroupBox* FraEXP_ = nullptr;
    QCheckBox* Check1_ = nullptr;
    std::array<QLineEdit*, 2> Text5_{};
    QLabel* LabBilan_ = nullptr;
    QScrollArea* LabBilanView_ = nullptr; // holds LabBilan
    QString fileProblems_;                // what the pavement file lacks, a line each
    QPushButton* Command1_ = nullptr;
    QWidget* beside_ = nullptr; // the frame right of the design area
};

} // namespace orb
