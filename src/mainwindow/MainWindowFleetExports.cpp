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
    hooks.radiusOf = [this](const std::string& icao) { return fleetStatus_->stateOf(icao).radiusText; };
    hooks.longestRunwayM = [this](const std::string& icao) { return PlusLonguePiste(aerodromes(), icao); };
    hooks.programmeEntries = [this](const std::string& icao) {
        const ProgrammeFile* file = programme_->file();
        return file ? programmeRoles(*file, icao, [](const std::string&) { return std::string(); }).entries
                    : std::vector<std::string>();
    };
    hooks.programmeSkippedNote = [this] {
        const ProgrammeFile* file = programme_->file();
        return file ? programmeSkippedNote(*file) : std::string();
    };
    hooks.documents = [this] {
        GlobalSynthesisRunner::Documents documents;
        documents.status = fleetStatus_->statusFile();
        documents.fms = fleetStatus_->fmsContent();
        documents.studies = fleetStatus_->studiesFile();
        documents.security = &fleetStatus_->securityList();
        return documents;
    };
    hooks.runwayThresholdM = [this] {
        const QLineEdit* threshold = controls_->Text4(6);
        return threshold ? Val(threshold->text().toStdString()) : 0.0;
    };
    globalSynthesis_ = new GlobalSynthesisRunner(*controls_, state_, dialogs_, *batch_, std::move(hooks), this);
}

} // namespace orb
