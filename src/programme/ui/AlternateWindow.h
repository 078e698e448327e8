#pragma once
// The programme window, form "Alternate" ("Programme et dégagements"): loads an SSIM schedule and
// an alternates catalogue chosen in its file lists, and shows the views built on them: flights
// of a station or number, stations of a type, the network, the delta against the previous
// schedule, a destination's alternates on a polar map and the destinations of an alternate.
// The window holds what it loaded; the computations are in src/programme.
#include "aerodromes/AerodromeFile.h"
#include "common/Clock.h"
#include "common/Settings.h"
#include "fleetstatus/StatusFile.h"
#include "fleetstatus/Studies.h"
#include "fmscontent/FmsAlternatesView.h"
#include "programme/AlternatesCatalogue.h"
#include "programme/ScheduleDelta.h"
#include "programme/SsimFile.h"
#include "session/SessionState.h"
#include "platform/Dialogs.h"
#include "platform/Transfers.h"

#include <QImage>
#include <QTimer>

#include <chrono>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace orb {

class JobSlot;
class SayingsPanel;

class AlternateWindow : public QWidget {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<const AerodromeIndex&()> aerodromes; // the current cycle's aerodromes
        std::function<const StatusFileIndex*()> statusFile; // the current cycle's; null: none
        std::function<const StudiesFile*()> studiesFile;     // IGO34.csv; null: none
        std::function<const FmsContent*()> fmsContent;       // the FMS content in force; null: none
        // TelechargeSSIM off the user-interface thread: the schedule from the company FTP server
        // into a file, replaced only when whole and accepted by the check (run on the transfer's
        // thread); `done` gets the result on the window's thread, never once the window is gone,
        // and a failure says why, without the account. Nothing returned: `done` already ran.
        std::function<std::optional<BackgroundTransfer>(const std::filesystem::path&, DownloadCheck, QObject*,
                                                        std::function<void(const TransferResult&)>)>
            fetchCompanySchedule;
    };
    AlternateWindow(SessionState& state, const Clock& clock, Settings& settings, Dialogs& dialogs, Hooks hooks,
                    QWidget* parent = nullptr);

    // The opening steps: file lists, saved catalogue and schedule, the code shown by the main window.
    void Form_Load(const QString& shownIcao);
    // The captions that name what is in use: the cycle's data (Label5), the FMS content file the
    // coverage reads (Label6) and the programme file the button writes (Command10).
    void showCycle();
    // The main window shows an aerodrome: its code goes to the destination view ("Destinations")
    // or to the reverse view ("Dégagements").
    void showAerodromeCode(const QString& icao);

    // File-choice frame.
    void File1_Click(const QString& fileName); // loads a catalogue
    void File3_Click(const QString& fileName); // loads a schedule, or cleans it when Check3 is ticked
    void Command6_Click();                     // "Fichiers"
    void Command9_Click(int index);            // "Pas de programme" / "Pas de catalogue de dégagement"
    void Command11_Click();                    // "Changer un des fichiers."
    // The programme file, a long job: written from the schedule, catalogue, cycle and station
    // codes as it starts, while the waiting panel Frame7 shows the proverb of the day, the draw
    // button and, in Label16, the share of the stations done. It lets the window's events run
    // after the header, each station and each type, the window locked but Frame7, the file
    // choice (Frame1) and the delta (Frame8) closed; the window is given back before it says what
    // it wrote, and the panel goes, unless a refresh is under way. A close of the window stops
    // it, and nothing is written.
    void Command10_Click();

    // Destination view, map and reverse view.
    void List1_Click();
    void List2_Click();
    void List3_Click();
    void Text2_Change();
    void List4_Click();
    void List5_Click();
    void Text3_Change();
    void Image1_Click(); // the map saved as <code>.bmp and opened

    // Schedule views.
    void List6_Click();
    void List7_Click();
    void List8_Click();
    void Command14_Click(); // flights of the number in Text11
    void Command15_Click(); // "Ortho": the type list for great-circle routes, or the calendar buttons
    void List14_Click();
    void Command17_Click(); // "Jour": the calendar on today, open or closed
    void List16_Click();    // a day, month or year chosen: the flights of that day
    void Command28_Click(); // "Prochain Vol"
    void Command4_Click(); // "Réseau"
    void List11_Click();
    void List12_Click();
    void List13_Click();

    // Delta. False when one of the two schedules gives no flight: said, and nothing listed.
    bool DeltaSSIM();
    void Label19_Click(); // group or ungroup the A320 family
    void List17_Click();
    void Label23_Click(); // export Nouveautés.txt

    // "Actualiser le programme" (company network only): fetch, check, clean, load, programme
    // file, delta; a schedule fetched today only shows the delta. The fetch runs with the window
    // free, in the waiting panel Frame7: what it does in Label17, the bytes received in Label16;
    // meanwhile the button reads "STOP" and a click on it ends the fetch at once, the schedule
    // unchanged. However the refresh ends, the waiting panel goes. A schedule fetched while the
    // programme file is written waits for that writing: the refresh then loads it and writes the
    // file again, so that the file a refresh leaves is always the one of the schedule it fetched.
    void Command18_Click();
    // The refresh is under way: its fetch runs, or the schedule fetched waits for a writing.
    bool refreshRunning() const { return refresh_.has_value() || fetchedWaiting_; }
    // The fetch itself runs.
    bool fetchRunning() const { return refresh_.has_value(); }
    // The bytes received are being shown in Label16 (only while a fetch runs).
    bool refreshProgressShown() const { return refreshProgress_.isActive(); }
    // The start-up's network probe answered after the window opened: "Actualiser le programme"
    // is offered when the company network answered, "Delta" otherwise.
    void companyNetworkKnown();
    // "Téléchargement Pruvel": the data folder and the intranet page of the schedule (IntranetProgramme).
    void Command12_Click();
    // How addresses and folders are handed to the desktop (tests record them).
    void setDesktopOpener(std::function<bool(const std::string&)> opener) { openOnDesktop_ = std::move(opener); }

    void Command7_Click(); // "Aide"
    // "Forcer cycle futur": asks the main window to make the next cycle current and to open this
    // window again on its file choice.
    void Command13_Click();

    // Coverage labels of the destination view. `AffFMS` paints them for a destination code and an
    // ICAO type (empty: red "-" everywhere); `refreshCoverage` for what the view shows.
    void AffFMS(const QString& code, const QString& type);
    void refreshCoverage();
    void Option2_Click();  // a colour source chosen: the labels again
    void Command27_Click(); // "Changer": the other colour source

    // "Tester": the new-flights check of List17 into List19.
    void Label21_Click();

    // The end of the documentation audit ("Lacunes Manex"), which starts the flight count from
    // nothing: the count becomes the flights of the stations it visited, Label22 reads it followed
    // by " vols.", and the next flight search adds to it.
    void documentationAuditCounted(double flights);

    // What the window loaded.
    const LoadedSchedule& schedule() const { return schedule_; }
    const AlternatesCatalogue& catalogue() const { return catalogue_; }
    int mapRangeNm() const { return rangeNm_; }
    // The map as last drawn, and what it says in red of what it could not place (the destination's
    // position, the alternates without one), its lines joined by a space; empty when it placed all.
    const QImage& mapImage() const { return map_; }
    const std::string& mapNote() const { return mapNote_; }

  signals:
    // The city pairs of a type-list entry as "ICAO ICAO" lines, for the great-circle routes.
    void greatCircleListRequested(const QString& name, const QString& icaoPairs);
    // "Manex Vs Programme": the fleet audits.
    void auditRequested();
    // "Dossier destinations": the folder of the alternates in view ("CODE|CODE|…"), its title,
    // with the map as the folder's plot.
    void destinationFolderRequested(const QString& codes, const QString& title);
    // "Google Earth": the destination in view and its alternates as two KML files.
    void alternatesKmlRequested(const QString& destination, const QStringList& alternates);
    // The colour source of the coverage labels changed: its caption, and whether it is the FMS one.
    void coverageModeChanged(const QString& caption, bool fms);
    void forceNextCycleRequested();
    void closed();
    // "Actualiser le programme" ended, fetched, failed, stopped or only the delta shown.
    void refreshEnded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // After each layout pass the window keeps to the screen's available area.
    bool event(QEvent* event) override;

  private:
    bool shownOnce_ = false;
    void buildControls();
    void buildFileFrame(QWidget* frame);
    void buildScheduleViews(QWidget* area);
    void buildDestinationView(QWidget* area);
    void buildDeltaFrame(QWidget* frame);
    void buildCoverageFrame(QWidget* frame);
    void connectHandlers();
    bool fetchedToday() const;
    // The fetch returned: the refresh goes on now, or once the programme file being written is.
    void fetchEnded(const TransferResult& result, const std::string& cleaned);
    void scheduleFetched(const TransferResult& result, const std::string& cleaned);
    // The window, or the program, is closing: nothing more is written or said.
    bool closingDown() const;
    void endRefresh();
    // A control in red (255) while what it holds is not what it should, white otherwise.
    static void setAlarm(QWidget* widget, bool red);
    void refreshFileLists();
    // Loads the catalogue `fileName` of the data folder; false when it gives no line, the catalogue
    // shown kept: said, or, given `refusal`, the reason put there.
    bool loadCatalogue(const QString& fileName, QString* refusal);
    void hideFileFrameWhenDone();
    void showFlights(FlightSearchQuery query);
    // Writes `code` into Text2, whose change opens the destination view on it; the same code
    // opens it again all the same (the view may show another destination since).
    void openDestinationView(const QString& code);
    // The station chosen in List11: its types in List12, its arriving flights, the destination
    // view on its ICAO code and its first type chosen; returns that code.
    QString showNetworkStation();
    void TypeProgramme(const std::string& code);
    void drawMap(const std::vector<PlannedAlternate>& alternates);
    std::string icaoOf(std::string_view iata) const;
    std::string iataOf(std::string_view icao) const;
    std::string nameOf(std::string_view icao) const;
    QString selectedText(QListWidget* list) const;
    bool selectEntry(QListWidget* list, const QString& text);
    std::filesystem::path dataFile(const QString& name) const;

    SessionState& state_;
    const Clock& clock_;
    Settings& settings_;
    Dialogs& dialogs_;
    Hooks hooks_;

    LoadedSchedule schedule_;
    AlternatesCatalogue catalogue_;
    std::string scheduleName_;
    std::string catalogueName_;
    int rangeNm_ = 1;
    bool deltaGrouped_ = false;
    std::string wantedType_; // the Tag of Text1: the type a new destination selects again
    // Distance (NM) and true course (degrees) of each alternate of List3(1), for the marker;
    // `placed` is false for an alternate not drawn; `withoutPosition` for one not drawn for want of
    // its own position (the row marked "sans position"), not of its destination's.
    struct MapPoint {
        bool placed = false;
        bool withoutPosition = false;
        double distanceNm = 0;
        double courseDeg = 0;
    };
    std::vector<MapPoint> mapPoints_;
    std::string mapNote_;
    // The last flight list: its legs (positions in schedule_, valid for that schedule only),
    // whether it lists arrivals, and its station.
    std::vector<std::size_t> listedRecords_;
    bool listedArrivals_ = false;
    std::string listedStation_;
    void showDayFlights(std::chrono::year_month_day day);
    // Another schedule replaced the one listed: the last list, its day list and calendar go.
    void forgetListedFlights();
    EarliestFlight earliest_;
    double runningTotal_ = 0;
    QImage map_;
    std::string mapDestination_; // the destination the map shows; empty: none ("RIEN !")
    std::function<bool(const std::string&)> openOnDesktop_;

    std::map<QString, QWidget*> frames_;
    QListWidget* File1_ = nullptr;
    QListWidget* File3_ = nullptr;
    QCheckBox* Check1_ = nullptr;
    QCheckBox* Check2_ = nullptr;
    QCheckBox* Check3_ = nullptr;
    QCheckBox* Check4_ = nullptr;
    QCheckBox* Check6_ = nullptr;
    QCheckBox* Check7_ = nullptr;
    QCheckBox* Check2M_ = nullptr;
    QRadioButton* Option1_[2] = {nullptr, nullptr};
    QPushButton* Command10_ = nullptr;
    QPushButton* Command18_ = nullptr;
    std::optional<BackgroundTransfer> refresh_; // the schedule's fetch under way
    bool fetchedWaiting_ = false;               // the schedule fetched waits for a writing to return
    QTimer refreshProgress_;
    QPushButton* Command21_ = nullptr;
    // The waiting panel of the programme file and of the refresh, with its sayings.
    QWidget* Frame7_ = nullptr;
    QLabel* Label16_ = nullptr;        // progress
    QLabel* Label17_ = nullptr;        // status, saying or proverb
    QPushButton* Command24_ = nullptr; // draws a one-liner; shown from the first programme file on
    SayingsPanel* sayings_ = nullptr;
    JobSlot* programmeSlot_ = nullptr; // the programme file's hold on the waiting panel
    // Every control of the window but `kept` and what holds it: what a job of `kept` locks.
    std::vector<QWidget*> controlsBeside(QWidget* kept);
    QLabel* Label1_ = nullptr;
    QLabel* Label2_[2] = {nullptr, nullptr};
    QLabel* Label3_ = nullptr;
    QLabel* Label10_ = nullptr;
    QLabel* Label11_ = nullptr;
    QLabel* Label18_ = nullptr;
    QPushButton* Label19_ = nullptr;
    QLabel* Label22_ = nullptr;
    QLabel* Label24_ = nullptr;
    QLabel* AVDESIRE_ = nullptr;
    QLabel* Picture1_ = nullptr;
    QRadioButton* Option2_[2] = {nullptr, nullptr};
    QLabel* Label7_ = nullptr;
    QLabel* LabCouvertureNote_ = nullptr; // the file the status colours lack, and why
    QLabel* labAvion_ = nullptr;
    QLabel* LabAMM_ = nullptr;
    QLabel* LabelAVION_ = nullptr; // the type under audit; empty outside the audits
    std::array<QLabel*, kAlternateRows> LabFMS_{};
    std::array<QLabel*, kAlternateRows> LAB_{};
    QCheckBox* Check5_ = nullptr;
    QFrame* Shape1_ = nullptr;
    QListWidget* List1_ = nullptr;
    QListWidget* List2_ = nullptr;
    QListWidget* List3_ = nullptr; // List3(1)
    QListWidget* List4_ = nullptr;
    QListWidget* List5_ = nullptr;
    QListWidget* List6_ = nullptr;
    QListWidget* List7_ = nullptr;
    QListWidget* List8_ = nullptr;
    QListWidget* List9_ = nullptr;
    QListWidget* List10_ = nullptr; // List10(1)
    QListWidget* List11_ = nullptr;
    QListWidget* List12_ = nullptr;
    QListWidget* List13_ = nullptr;
    QListWidget* List14_ = nullptr;
    QListWidget* List15_ = nullptr;
    QListWidget* List17_ = nullptr;
    QListWidget* List18_ = nullptr;
    QListWidget* List19_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QLineEdit* Text2_ = nullptr;
    QLineEdit* Text3_ = nullptr;
    QLineEdit* Text8_ = nullptr;
    QLineEdit* Text9_ = nullptr;
    QLineEdit* Text10_ = nullptr;
    QLineEdit* Text11_ = nullptr;
    QPushButton* Command17_ = nullptr;
    QListWidget* List16_[3] = {nullptr, nullptr, nullptr};
    QListWidget* DayList_ = nullptr; // List10(3)
    QLabel* LabWD_ = nullptr;
    QLabel* Label14_ = nullptr;
    QPushButton* Command28_ = nullptr;
};

} // namespace orb
