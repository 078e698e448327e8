// The global synthesis of the fleet status ("Fichier Global"), wired to the window's documents.
#include "mainwindow/MainWindow.h"

#include "aerodromes/AerodromeLookups.h"
#include "batchscans/ui/BatchToolsPanel.h"
#include "common/VbText.h"
#include "fleetstatus/ui/FleetStatusPanel.h"
#include "fleetstatus/ui/GlobalSynthesisRunner.h"
#include "mainwindow/MainControlsWidget.h"
#include "programme/ProgrammeRoles.h"
#include "programme/ui/ProgrammePanel.h"

namespace orb {

void MainWindow::buildGlobalSynthesis() {
    GlobalSynthesisRunner::Hooks hooks;
    hooks.displayOf = [this](const std::string& icao) { return displayOf(icao); };
    hooks.longestRunwayM = [this](const std::string& icao) { return PlusLonguePiste(aerodromes(), icao); };
    hooks.documents = [this] {
        GlobalSynthesisRunner::Documents documents;
        documents.status = fleetStatus_->sharedStatusFile();
        documents.fms = fleetStatus_->sharedFmsFile();
        documents.studies = fleetStatus_->sharedStudiesFile();
        documents.security = std::make_shared<const SecurityList>(fleetStatus_->securityList());
        documents.radiusOf = [panel = fleetStatus_->stateSnapshot()](const std::string& icao) {
            return panel(icao).radiusText;
        };
        if (std::shared_ptr<const ProgrammeFile> file = programme_->sharedFile()) {
            documents.programmeSkippedNote = programmeSkippedNote(*file);
            documents.programmeEntries = [file](const std::string& icao) {
                return programmeRoles(*file, icao, [](const std::string&) { return std::string(); }).entries;
            };
        }
        return documents;
    };
    hooks.runwayThresholdM = [this] {
        const QLineEdit* threshold = controls_->Text4(6);
        return threshold ? Val(threshold->text().toStdString()) : 0.0;
    };
    globalSynthesis_ = new GlobalSynthesisRunner(*controls_, state_, dialogs_, *batch_, std::move(hooks), this);
}

} // namespace orb
