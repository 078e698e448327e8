/*
 * Walks the ICAO list, builds the CSV text of one export in memory and writes it in one go at the
 * end. The job slot keeps two long jobs from overlapping, and a snapshot fixes the cycle's data
 * for the whole walk. Btn(61) is both progress display and stop switch: the walk reads the label
 * being hidden as a request to stop. Runway lines with refused figures are collected on the way
 * and listed in the log afterwards.
 */
#include "suitability/ui/RunwayExportsRunner.h"

#include "aerodromeinfo/AerodromeDisplay.h"
#include "common/Airac.h"
#include "common/Windows1252.h"
#include "common/ui/ControlTree.h"
#include "common/ui/JobProgress.h"
#include "common/ui/QtText.h"
#include "platform/Dialogs.h"

namespace orb {
namespace {

const LongJob kRunwayExport("L'export des pistes");

} // namespace

// The callback given to the slot hides Btn(61), the very state that run() polls as its stop
// request. The OP(16) button is connected only if the window has it.
RunwayExportsRunner::RunwayExportsRunner(ControlTree& controls, SessionState& state, Dialogs& dialogs,
                                         Hooks hooks, QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), hooks_(std::move(hooks)),
      open_(desktopFileOpener(state_)), slot_(new JobSlot(this, [this] { controls_.Btn(61)->hide(); })) {
    if (QPushButton* globPavo = controls_.OP(16)) {
        connect(globPavo, &QPushButton::clicked, this, [this] { run(RunwayExportKind::Runways); });
    }
}

JobResult RunwayExportsRunner::run(RunwayExportKind kind) {
    const QString title = QStringLiteral("Orbelins");
    if (slot_->busy(dialogs_)) {
        return JobResult::Refused;
    }
    if (!isCycleCode(state_.currentCycle)) {
        dialogs_.information(title, QStringLiteral("Aucun cycle valide n'est chargé : l'export des pistes n'est pas fait."));
        return JobResult::Refused;
    }
    // Algorithm, threshold and short-runway limit are read once, before the walk, so that all rows
    // of a file follow the same settings.
    const LengthTable table = hooks_.algorithm2016() ? LengthTable::Algo2016 : LengthTable::Algo2019;
    const int threshold = runwayExportThreshold(controls_.Text4(6) ? controls_.Text4(6)->text().toStdString() : "");
    const int shortRunwayM = seuilMinipiste(state_.options.shortRunwayThresholdM);
    // Held until the function returns, so the slot also covers the writing of the file.
    const std::optional<JobSlot::Hold> hold = slot_->take(kRunwayExport, dialogs_);
    if (!hold) {
        return JobResult::Refused;
    }
    // The cycle, its files and the list as the export starts.
    const JobSnapshot snapshot = hooks_.snapshot();
    const std::string& cycle = snapshot.cycle;
    const std::shared_ptr<const MinimaIndex> minima = snapshot.minima;
    const BestApproachLookup best = [minima](const std::string& icao, const std::string& line) {
        return shortMinimaText(minima.get(), icao, line, false);
    };
    const AerodromeIndex& aerodromes = *snapshot.aerodromes;
    // A copy, because the session's list may change while the walk lets events run.
    const std::vector<std::string> codes = state_.lists.icaoCodes;
    std::string text = runwayExportHead(kind, table);
    std::vector<std::string> refused; // runway lines whose figures no row is written for
    controls_.Btn(61)->setText(QStringLiteral("Stop"));
    // Must be shown before the walk starts: a label still hidden would count as a stop.
    controls_.Btn(61)->show();
    controls_.Btn(61)->raise();
    JobProgress sink(
        *hold, [this](int percent) { controls_.Btn(61)->setText(QStringLiteral("Stop %1%").arg(percent)); },
        [this] { return controls_.Btn(61)->isHidden(); });
    const JobResult result = runner_.run(
        codes.size(),
        [&](std::size_t i) {
            // A listed code without a record in the file adds no row, but is still reported to
            // aerodromeDone_.
            if (const AerodromeRecord* record = aerodromes.find(codes[i])) {
                const RunwayExportAerodrome aerodrome = runwayExportAerodrome(aerodromes.recordText(*record), shortRunwayM);
                const std::string ppv = ppvColumn(snapshot.statusOf(codes[i]).infrastructure);
                text += runwayExportRows(kind, aerodrome, ppv, table, threshold, best);
                for (const RunwayEnd& end : aerodrome.ends) {
                    if (!end.refusal.empty()) {
                        // Gives the line within the aerodrome file: a record with firstLine 120
                        // and an end at recordLine 3 are logged as "ligne 124".
                        refused.push_back(aerodromeFileName(cycle) + " ligne " +
                                          std::to_string(record->firstLine + end.recordLine + 1) + " : " +
                                          refusedRunwayLogLine(aerodrome.icao, end.caption, end.refusal));
                    }
                }
            }
            if (aerodromeDone_) {
                aerodromeDone_(codes[i]);
            }
        },
        sink, 50);
    controls_.Btn(61)->hide();
    controls_.Btn(61)->setText(QStringLiteral("Stop"));
    // The lines are logged even when the hold is quiet; only bringing the log's panel forward is
    // then left out.
    if (QListWidget* log = controls_.List22(); log && !refused.empty()) {
        for (const std::string& line : refused) {
            log->addItem(q(line));
        }
        if (!hold->quiet()) {
            controls_.showWithItsPanel(log);
        }
    }
    text += "\r\n";
    writeDataFileAndOpen(state_, dialogs_, open_, runwayExportFileName(kind, cycle), encodeWindows1252(text),
                         hold->quiet());
    return result;
}

} // namespace orb
