// The pavement window's batch export: "Exporter" shows the boxes that choose the aircraft and
// the runway filter, "Go" writes Export_PCN.csv over every aerodrome of the ICAO list.
#include "common/ui/QtText.h"
#include "suitability/ui/PcnForm.h"

#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/Windows1252.h"
#include "common/ui/JobProgress.h"
#include "common/ui/WindowLock.h"
#include "suitability/PcnExport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace orb {
namespace {

const LongJob kPavementExport("L'export des résistances de pistes");

} // namespace

void PcnForm::Command3_Click() {
    if (slot_->busy(dialogs_)) {
        return;
    }
    ChSTOP_->show();
    FraEXP_->show();
    if (!currentIndex()) {
        dialogs_.information(QStringLiteral("Resistance de pistes."),
                             QString::fromUtf8("Le fichier des aérodromes du cycle %1 est introuvable : "
                                               "aucun export n'est possible.")
                                 .arg(q(state_.currentCycle)));
        return;
    }
    if (Command3_->text() != QLatin1String("Go")) {
        // One export box per aircraft row; boxes of an earlier preparation keep their tick.
        for (std::size_t r = ChExport_.size(); r < PR_.size(); ++r) {
            auto* box = new QCheckBox(rows_);
            box->setObjectName(QStringLiteral("ChExport(%1)").arg(r));
            box->setChecked(ChExport_[0]->isChecked());
            box->setGeometry(ChExport_[0]->x(), PR_[r]->y(), ChExport_[0]->width(), ChExport_[0]->height());
            ChExport_.push_back(box);
        }
        for (QCheckBox* box : ChExport_) {
            box->show();
            box->raise();
        }
        if (!PR_.empty()) {
            LabTousAucun_->move(LabTousAucun_->x(), PR_.back()->y() + 20);
        }
        LabTousAucun_->show();
        LabTousAucun_->raise();
        Command3_->setText(QStringLiteral("Go"));
        return;
    }
    runExport();
}

void PcnForm::runExport() {
    const std::optional<JobSlot::Hold> hold = slot_->take(kPavementExport, dialogs_);
    if (!hold) {
        return;
    }
    // What the export reads, held to its end: the cycle's aerodrome file, its programme types and
    // the aircraft, whatever the window or the main window load meanwhile.
    const std::shared_ptr<const AerodromeIndex> index = aerodromes_();
    const std::shared_ptr<const ProgrammeTypes> programmeTypes = programme();
    const std::vector<AircraftPavement> aircraft = aircraft_;
    std::vector<bool> ticked;
    for (QCheckBox* box : ChExport_) {
        ticked.push_back(box->isChecked());
    }
    PcnExportBuilder builder(*index, *programmeTypes, aircraft, ticked,
                             pcnExportFilter(Check1_->isChecked(), Text5_[0]->text().toStdString(),
                                             Text5_[1]->text().toStdString()),
                             decimalSeparator_);
    std::vector<std::string> codes;
    for (int i = 0; i < List1_->count(); ++i) {
        codes.push_back(List1_->item(i)->text().toStdString());
    }
    const WindowLock lock({Command3_}); // "Go", which may hold the focus, until the file is written
    showSummary(QStringLiteral("Export en cours : 0%"));
    JobProgress sink(
        *hold, [this](int percent) { showSummary(QStringLiteral("Export en cours : %1%").arg(percent)); },
        [this] { return ChSTOP_->isChecked(); });
    const JobResult result =
        runner_.run(codes.size(), [&](std::size_t i) { builder.addAerodrome(codes[i]); }, sink, 50);
    if (result == JobResult::Stopped) {
        builder.markStopped();
    }

    // A stop writes the lines so far; after a close nothing more is shown, opened or said.
    const std::filesystem::path file = dataFilePath(state_.dataFolder, kPcnExportFileName);
    std::string error;
    if (writeFileAtomically(file, encodeWindows1252(builder.text()), &error)) {
        state_.createdFiles.insert(file);
        showSummary(q(pcnExportSummary(builder.totals())));
        if (!hold->quiet()) {
            openFile_(q(file.string()));
        }
    } else {
        showSummary(QString());
        if (!hold->quiet()) {
            dialogs_.information(QStringLiteral("Resistance de pistes."),
                                 QString::fromUtf8("%1 n'a pas pu être écrit : %2").arg(q(kPcnExportFileName), q(error)));
        }
    }
    finishExport();
}

void PcnForm::finishExport() {
    ChSTOP_->setChecked(false);
    ChSTOP_->hide();
    Command3_->setText(QStringLiteral("Exporter"));
}

} // namespace orb
