// The programme window's hand-overs to the main window: the city pairs of a type to the
// great-circle list, the alternates in view to the destination folder and to the KML files of
// "Google Earth", and "Manex Vs Programme" to the fleet audit panel hosted in the programme
// window. Part of MainWindow.
#include "mainwindow/MainWindow.h"

#include "aerodromes/CodeConversion.h"
#include "aerodromes/ListTool.h"
#include "common/FileNumbers.h"
#include "common/VbText.h"
#include "common/ui/DataFileOutput.h"
#include "common/ui/FilledText.h"
#include "cycles/ui/CyclePanel.h"
#include "fleetstatus/AuditAdapters.h"
#include "fleetstatus/ui/AuditPanel.h"
#include "fleetstatus/ui/FleetStatusPanel.h"
#include "fmscontent/FmsCoverageLevels.h"
#include "kml/ui/KmlListExports.h"
#include "mainwindow/MainControlsWidget.h"
#include "programme/FamilyDestinations.h"
#include "programme/ScheduleViews.h"
#include "programme/ui/AlternateWindow.h"
#include "programme/ui/ProgrammePanel.h"
#include "reports/ui/DestinationFolderExport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace orb {
namespace {

// The programme file's families with `ranks` alternate ranks (Text12), holding the file they read.
class WindowFamilies : public ProgrammeFileFamilies {
  public:
    WindowFamilies(std::shared_ptr<const ProgrammeFile> file, int ranks)
        : ProgrammeFileFamilies(file.get(), static_cast<std::size_t>(std::max(ranks, 0))),
          file_(std::move(file)) {}

  private:
    std::shared_ptr<const ProgrammeFile> file_;
};

// The FMS coding levels, holding the FMS content and the aerodrome file they read.
class HeldFmsLevels : public CategoryFmsLevels {
  public:
    HeldFmsLevels(std::shared_ptr<const FmsContent> fms, std::shared_ptr<const AerodromeIndex> aerodromes)
        : CategoryFmsLevels(*fms, aerodromes.get()), heldFms_(std::move(fms)),
          heldAerodromes_(std::move(aerodromes)) {}

  private:
    std::shared_ptr<const FmsContent> heldFms_;
    std::shared_ptr<const AerodromeIndex> heldAerodromes_;
};

} // namespace

void MainWindow::connectProgrammeWindow() {
    // What the window's signals and its panel's inputs read is that window's, not the one the
    // menu opens later: a window whose close waits for its audit is followed by a new one.
    const QPointer<AlternateWindow> window = programmeWindow_;
    // A type's city pairs wait in the route panel, named after the type, with the route and end
    // files asked for; "Liste Ortho" draws them when the user clicks it.
    connect(programmeWindow_, &AlternateWindow::greatCircleListRequested, this,
            [this](const QString& name, const QString& pairs) {
                if (QPlainTextEdit* routes = controls_->Text7()) {
                    routes->setPlainText(QString(pairs).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
                }
                if (QWidget* panel = controls_->frame(QStringLiteral("Frame2"))) {
                    panel->show();
                    panel->raise();
                }
                if (auto* listName = controls_->control<QLineEdit>(QStringLiteral("Text8"))) {
                    fillLineEdit(listName, name);
                }
                for (const char* box : {"Check5", "Check6"}) {
                    if (auto* check = controls_->control<QCheckBox>(QString::fromLatin1(box))) {
                        check->setChecked(true);
                    }
                }
            });
    connect(programmeWindow_, &AlternateWindow::alternatesKmlRequested, this,
            [this](const QString& destination, const QStringList& alternates) {
                std::vector<std::string> codes;
                for (const QString& code : alternates) {
                    codes.push_back(code.toStdString());
                }
                kmlLists_->exportDestinationAndAlternates(destination.toStdString(), codes);
            });
    // From the event loop, not inside the window's click: the folder keeps its own copy of the
    // map, and the window's close while it is drawn ends it.
    connect(
        programmeWindow_, &AlternateWindow::destinationFolderRequested, this,
        [this, window](const QString& codes, const QString& title) {
            if (window) {
                destinationFolder_->DossierVignettes(codes, title, window->mapImage(), window);
            }
        },
        Qt::QueuedConnection);

    AuditPanel::Inputs inputs;
    inputs.statusFile = [this] {
        fleetStatus_->statusFile(); // says in the status bar what the file lacks
        return fleetStatus_->sharedStatusFile();
    };
    inputs.cycle = [this] { return state_.currentCycle; };
    inputs.dataFolder = [this] { return state_.dataFolder; };
    auto panel = std::make_shared<QPointer<AuditPanel>>();
    inputs.programme = [this, panel]() -> std::shared_ptr<const ProgrammeFamilies> {
        const auto* ranks = *panel ? (*panel)->findChild<QLineEdit*>(QStringLiteral("Text12")) : nullptr;
        const int rankCount = ranks ? fileWholeNumber(ranks->text().toStdString(), kCountRange).value_or(0) : 10;
        return std::make_shared<const WindowFamilies>(programme_->sharedFile(), rankCount);
    };
    // The catalogue the window shows, copied: the window may load another one meanwhile.
    inputs.catalogue = [window]() -> std::shared_ptr<const AlternatesCatalogue> {
        if (!window || window->catalogue().lines.empty()) {
            return nullptr;
        }
        return std::make_shared<const AlternatesCatalogue>(window->catalogue());
    };
    inputs.fmsLevels = [this]() -> std::shared_ptr<const FmsLevels> {
        return std::make_shared<const HeldFmsLevels>(
            fleetStatus_->sharedFmsFile(),
            cycleFiles_.sharedAerodromes(state_.dataFolder, state_.currentCycle));
    };
    inputs.writeAndOpen = [this](const std::string& name, const std::string& bytes, bool quiet) {
        return writeDataFileAndOpen(state_, dialogs_, desktopFileOpener(state_), name, bytes, quiet);
    };
    inputs.studies = [this] { return fleetStatus_->sharedStudiesFile(); };
    inputs.fmsContent = [this] { return fleetStatus_->sharedFmsFile(); };
    // The aerodrome file and the schedule as the audit starts: another cycle or schedule loaded
    // meanwhile changes nothing of what it reads.
    inputs.lookups = [this, window] {
        AuditPanel::Inputs::Lookups lookups;
        const std::shared_ptr<const AerodromeIndex> aerodromes =
            cycleFiles_.sharedAerodromes(state_.dataFolder, state_.currentCycle);
        // The list tool's "OACI --> Nom Complet": the name in capitalised words, "-" when unknown.
        lookups.nameOf = [aerodromes](const std::string& icao) {
            return listToolAnswer(*aerodromes, icao, ListToolMode::IcaoToName);
        };
        lookups.icaoOf = [aerodromes](std::string_view iata) { return IATA2OACI(*aerodromes, iata); };
        if (!window) {
            return lookups;
        }
        const auto schedule = std::make_shared<const LoadedSchedule>(window->schedule());
        lookups.flights = [schedule, now = clock_.now()](std::string_view iata, std::string_view code,
                                                          bool twoMonthsOnly) {
            return stationFlights(schedule->index, iata, code, now, twoMonthsOnly);
        };
        lookups.stations = [schedule](std::string_view code) {
            return stationsOfChoice(schedule->index, code).arrivals;
        };
        return lookups;
    };
    inputs.typeList = [window] { return window->schedule().typeChoices; };
    auto* audits = new AuditPanel(std::move(inputs), dialogs_, programmeWindow_);
    *panel = audits;
    audits->hide();
    audits->setAutoFillBackground(true);
    // The panel covers the programme window while it is open; "Retour" hides it.
    connect(programmeWindow_, &AlternateWindow::auditRequested, audits, [window, audits] {
        audits->setGeometry(window->rect());
        audits->open();
        audits->raise();
    });
    // "Changer" of the panel switches the window's colour source; the panel shows the source in force.
    if (auto* change = audits->findChild<QPushButton*>(QStringLiteral("Command27"))) {
        connect(change, &QPushButton::clicked, programmeWindow_, &AlternateWindow::Command27_Click);
    }
    connect(programmeWindow_, &AlternateWindow::coverageModeChanged, audits, [audits](const QString& caption, bool fms) {
        if (auto* mode = audits->findChild<QLabel*>(QStringLiteral("Label25"))) {
            mode->setText(caption);
        }
        if (auto* amm = audits->findChild<QCheckBox*>(QStringLiteral("Check11"))) {
            amm->setVisible(fms);
        }
    });
    // "Forcer cycle futur": the next cycle made current, the window opens again on its file choice.
    connect(programmeWindow_, &AlternateWindow::forceNextCycleRequested, this, [this, window] {
        if (!cycles_->ForceCYCFUTUR()) {
            return;
        }
        if (programmeWindow_ == window) {
            programmeWindow_ = nullptr;
        }
        window->close(); // deleted once its own click is over
        openProgrammeWindow()->Command6_Click();
    });
    // The programme window's flight count is the flights of the stations the audit visited.
    connect(audits, &AuditPanel::documentationGapsEnded, this, [window](double flights) {
        if (window) {
            window->documentationAuditCounted(flights);
        }
    });
    connect(audits, &AuditPanel::aerodromeRequested, this, [this](const QString& icao) { showAerodrome(icao.toStdString()); });
    connect(audits, &AuditPanel::stationRequested, this,
            [this](const QString& iata) { showAerodromeByIata(iata.toStdString()); });
}

} // namespace orb
