/*
 * Builds one table row per entry of the session's aerodrome list and writes the table, with an
 * optional single-runway file, into the data folder. ExportGlobal takes the batch panel's job
 * slot, fixes its inputs in a snapshot, and lets runListJob call back for each entry; aerodromeOf
 * gathers the aerodrome's facts and globalRow joins them to the status, FMS, studies and security
 * sources. The files are written from whatever rows exist when the loop returns, so a run that
 * ends early gives a shorter table.
 */
#include "fleetstatus/ui/GlobalSynthesisRunner.h"

#include "aerodromeinfo/AerodromeDisplay.h"
#include "aerodromes/AerodromeLookups.h"
#include "batchscans/ui/BatchToolsPanel.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "common/ui/ControlTree.h"
#include "platform/Dialogs.h"
#include "programme/ProgrammeRoles.h"
#include "session/SessionState.h"
#include "suitability/RunwaySummary.h"

#include <QCheckBox>

namespace orb {

GlobalSynthesisRunner::GlobalSynthesisRunner(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                                             BatchToolsPanel& batch, Hooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), batch_(batch), hooks_(std::move(hooks)),
      open_(desktopFileOpener(state_)) {
    if (QPushButton* button = controls_.OP(6)) {
        connect(button, &QPushButton::clicked, this, [this] { ExportGlobal(false); });
    }
}

namespace {

const LongJob kGlobalSynthesis("Le fichier global");

} // namespace

// The row keeps the whole entry, while lookups use its first four characters: "LFPG xyz" would be
// looked up as "LFPG". An aerodrome without display data still gets a row, with name, IATA code
// and position left empty and the summary computed from no runways.
GlobalAerodrome GlobalSynthesisRunner::aerodromeOf(const std::string& entry, const JobSnapshot& snapshot,
                                                   double thresholdM) {
    GlobalAerodrome a;
    a.icao = entry;
    const std::string code = Left(entry, 4);
    if (const auto display = snapshot.scanDisplayOf(code)) {
        a.name = display->header.name;
        a.iata = display->header.iata;
        a.positionArinc = display->position.arinc;
        a.runwaySummary = DescriptifPiste(runwayEnds(*display), thresholdM).text();
    } else {
        a.runwaySummary = DescriptifPiste({}, thresholdM).text();
    }
    a.longestRunwayM = PlusLonguePiste(*snapshot.aerodromes, code);
    a.radiusText = snapshot.statusOf ? snapshot.statusOf(code).radiusText : std::string();
    if (snapshot.programme) {
        a.programmeEntries =
            programmeRoles(*snapshot.programme, code, [](const std::string&) { return std::string(); }).entries;
    }
    return a;
}

JobResult GlobalSynthesisRunner::ExportGlobal(bool fromMenu) {
    // The hold is a local of the whole function, so the slot stays taken while the files are
    // written, not just during the loop.
    const std::optional<JobSlot::Hold> hold = batch_.slot().take(kGlobalSynthesis, dialogs_);
    if (!hold) {
        return JobResult::Refused;
    }
    const QCheckBox* mapLayout = controls_.Check(11);
    const GlobalLayout layout = mapLayout && mapLayout->isChecked() ? GlobalLayout::MapLabels : GlobalLayout::Usual;
    const JobSnapshot snapshot = hooks_.snapshot();
    // These are borrowed pointers: the snapshot owns the files and must live as long as the rows
    // are being built.
    const GlobalSources sources{snapshot.status.get(), snapshot.fms.get(), snapshot.studies.get(),
                                snapshot.security.get()};
    const double thresholdM = hooks_.runwayThresholdM();
    const std::vector<std::string> entries = state_.lists.icaoCodes; // the list as the run starts
    std::vector<GlobalRow> rows;
    rows.reserve(entries.size());
    if (fromMenu) {
        // Only a run from the menu borrows this button; its label is put back after the loop
        // whatever the result.
        controls_.Btn(13)->setText(QStringLiteral("STOP"));
    }
    const JobResult result = batch_.runListJob(*hold, 6, entries.size(), [&](std::size_t i) {
        // One row is added per callback, so rows.size() is also the number of aerodromes done:
        // ending after 40 of 200 entries reports 40 and 200 below.
        rows.push_back(globalRow(aerodromeOf(entries[i], snapshot, thresholdM), sources, layout));
        if (aerodromeDone_) {
            aerodromeDone_(entries[i]);
        }
    });
    if (fromMenu) {
        controls_.Btn(13)->setText(QStringLiteral("Fermer"));
    }
    if (!entries.empty()) {
        const QString reached = QString::fromStdString(globalProgressText(rows.size(), entries.size()));
        controls_.Label29()->setText(reached);
    }
    if (auto* progress = controls_.control<QLabel>(QStringLiteral("Label20"))) {
        progress->hide();
    }
    // After a close the files are still written, but nothing is opened or said.
    const bool quiet = hold->quiet();
    if (const QCheckBox* singleRunway = controls_.Check9(2); singleRunway && singleRunway->isChecked()) {
        // Made from the same rows as the main table, so both files cover the same aerodromes.
        writeDataFileAndOpen(state_, dialogs_, open_, singleRunwayFileName(snapshot.cycle),
                             encodeWindows1252(singleRunwayText(rows)), quiet);
    }
    writeDataFileAndOpen(state_, dialogs_, open_, globalFileName(snapshot.cycle),
                         encodeWindows1252(globalTableText(layout, rows)), quiet);
    // The table has no place for it: its rows are read by column.
    if (snapshot.programme && !quiet && !state_.closing) {
        if (const std::string note = programmeSkippedNote(*snapshot.programme); !note.empty()) {
            dialogs_.information(QStringLiteral("Fichier global"), QString::fromStdString(note));
        }
    }
    return result;
}

} // namespace orb
