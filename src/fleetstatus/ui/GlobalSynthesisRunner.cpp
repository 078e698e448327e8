#include "fleetstatus/ui/GlobalSynthesisRunner.h"

#include "aerodromeinfo/AerodromeDisplay.h"
#include "batchscans/ui/BatchToolsPanel.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "common/ui/ControlTree.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"
#include "suitability/RunwaySummary.h"

#include <QCheckBox>

namespace orb {

GlobalSynthesisRunner::GlobalSynthesisRunner(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                                             BatchToolsPanel& batch, Hooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), batch_(batch), hooks_(std::move(hooks)),
      open_(desktopFileOpener()) {
    if (QPushButton* button = controls_.OP(6)) {
        connect(button, &QPushButton::clicked, this, [this] { ExportGlobal(false); });
    }
}

GlobalAerodrome GlobalSynthesisRunner::aerodromeOf(const std::string& entry, const Documents& documents,
                                                   double thresholdM) {
    GlobalAerodrome a;
    a.icao = entry;
    const std::string code = Left(entry, 4);
    if (const auto display = hooks_.displayOf(code)) {
        a.name = display->header.name;
        a.iata = display->header.iata;
        a.positionArinc = display->position.arinc;
        a.runwaySummary = DescriptifPiste(runwayEnds(*display), thresholdM).text();
    } else {
        a.runwaySummary = DescriptifPiste({}, thresholdM).text();
    }
    a.longestRunwayM = hooks_.longestRunwayM(code);
    a.radiusText = documents.radiusOf ? documents.radiusOf(code) : std::string();
    a.programmeEntries =
        documents.programmeEntries ? documents.programmeEntries(code) : std::vector<std::string>();
    return a;
}

JobResult GlobalSynthesisRunner::ExportGlobal(bool fromMenu) {
    if (batch_.jobRunning()) {
        dialogs_.information(QStringLiteral("Orbelins"), QStringLiteral("Une opération de liste est déjà en cours."));
        return JobResult::Refused;
    }
    const QCheckBox* mapLayout = controls_.Check(11);
    const GlobalLayout layout = mapLayout && mapLayout->isChecked() ? GlobalLayout::MapLabels : GlobalLayout::Usual;
    const Documents documents = hooks_.documents();
    const GlobalSources sources{documents.status.get(), documents.fms.get(), documents.studies.get(),
                                documents.security.get()};
    const double thresholdM = hooks_.runwayThresholdM();
    const std::vector<std::string> entries = state_.lists.icaoCodes; // the list as the run starts
    std::vector<GlobalRow> rows;
    rows.reserve(entries.size());
    if (fromMenu) {
        controls_.Btn(13)->setText(QStringLiteral("STOP"));
    }
    const JobResult result = batch_.runListJob(6, entries.size(), [&](std::size_t i) {
        rows.push_back(globalRow(aerodromeOf(entries[i], documents, thresholdM), sources, layout));
        if (aerodromeDone_) {
            aerodromeDone_(entries[i]);
        }
    });
    if (fromMenu) {
        controls_.Btn(13)->setText(QStringLiteral("Fermer"));
    }
    if (result == JobResult::Refused) {
        return result;
    }
    if (!entries.empty()) {
        const QString reached = QString::fromStdString(globalProgressText(rows.size(), entries.size()));
        controls_.Label29()->setText(reached);
    }
    if (auto* progress = controls_.control<QLabel>(QStringLiteral("Label20"))) {
        progress->hide();
    }
    // After "Quitter" the files are still written, but nothing is opened or said.
    if (const QCheckBox* singleRunway = controls_.Check9(2); singleRunway && singleRunway->isChecked()) {
        writeDataFileAndOpen(state_, dialogs_, open_, singleRunwayFileName(state_.currentCycle),
                             encodeWindows1252(singleRunwayText(rows)));
    }
    writeDataFileAndOpen(state_, dialogs_, open_, globalFileName(state_.currentCycle),
                         encodeWindows1252(globalTableText(layout, rows)));
    // The table has no place for it: its rows are read by column.
    if (const std::string note = documents.programmeSkippedNote; !note.empty() && !state_.closing) {
        dialogs_.information(QStringLiteral("Fichier global"), QString::fromStdString(note));
    }
    return result;
}

} // namespace orb
