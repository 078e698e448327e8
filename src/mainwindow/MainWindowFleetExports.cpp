// The global synthesis of the fleet status ("Fichier Global"), wired to the window's documents.
#include "mainwindow/MainWindow.h"

#include "batchscans/ui/BatchToolsPanel.h"
#include "common/VbText.h"
#include "fleetstatus/ui/GlobalSynthesisRunner.h"
#include "mainwindow/MainControlsWidget.h"

namespace orb {

void MainWindow::buildGlobalSynthesis() {
    GlobalSynthesisRunner::Hooks hooks;
    hooks.snapshot = [this] { return jobSnapshot(); };
    hooks.runwayThresholdM = [this] {
        const QLineEdit* threshold = controls_->Text4(6);
        return threshold ? Val(threshold->text().toStdString()) : 0.0;
    };
    globalSynthesis_ = new GlobalSynthesisRunner(*controls_, state_, dialogs_, *batch_, std::move(hooks), this);
}

} // namespace orb
