#include "aerodromeinfo/ui/EgpwsPanel.h"

#include "common/AtomicFile.h"
#include "common/CommandInputs.h"
#include "common/DataFiles.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
#include "common/ui/CommandInputsCheck.h"
#include "common/ui/ControlTree.h"
#include "common/ui/DataFileOutput.h"
#include "common/ui/JobProgress.h"
#include "common/ui/QtText.h"
#include "platform/Colors.h"
#include "platform/OpenPage.h"

#include <QUrl>

namespace orb {
namespace {

const LongJob kEgpwsBatch("La vérification EGPWS de la liste");

// The batch writes its report from the list and the statuses: a runway missing from the list is
// reported only for an aerodrome with a level, so without the statuses it would report nothing.
const CommandInputs kEgpwsBatchInputs("La vérification EGPWS de la liste", {"Btn(83)"},
                                      {{kEgpwsFile}, {"StatusPPV<cycle>.txt"}});
// The check of the aerodrome shown reads its level "Inconnu" without the statuses.
const CommandInputs kEgpwsCheckInputs("La vérification EGPWS du terrain affiché", {"Label2(41)"},
                                      {{kEgpwsFile},
                                       {"StatusPPV<cycle>.txt", WithoutFile::GoesOn,
                                        "les niveaux des terrains ne sont pas connus"}});

// The list's reader through the panel's cache: the aerodromes it gives runways for.
std::optional<std::size_t> raasCount(const RaasRunways* list) {
    return list ? std::optional<std::size_t>(list->aerodromeCount()) : std::nullopt;
}

} // namespace

EgpwsPanel::EgpwsPanel(ControlTree& controls, const SessionState& state, Dialogs& dialogs, Hooks hooks,
                       QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), hooks_(std::move(hooks)),
      openFile_(desktopFileOpener(state_)), slot_(new JobSlot(this)) {}

const RaasRunways* EgpwsPanel::raasAt(const std::filesystem::path& path) {
    const RaasRunways* known =
        raasFile_.get(path, [](std::string_view bytes) { return RaasRunways::parse(decodeTextFile(bytes)); });
    // A list without an aerodrome would mark every runway missing: it is no list.
    return known && !known->empty() ? known : nullptr;
}

const StatusFileIndex* EgpwsPanel::statusAt(const std::filesystem::path& path) {
    const StatusFileIndex* index = statusFile_.shareRead(path, &StatusFileIndex::read).get();
    return index && index->size() > 0 ? index : nullptr;
}

void EgpwsPanel::checkShownAerodrome() {
    const RaasRunways* known = nullptr;
    const StatusFileIndex* status = nullptr;
    const InputsCheck inputs = kEgpwsCheckInputs.check(
        state_.dataFolder, {state_.currentCycle, {}, {}},
        {{kEgpwsFile, [&](const std::filesystem::path& path) { return raasCount(known = raasAt(path)); }},
         {"StatusPPV<cycle>.txt", [&](const std::filesystem::path& path) {
              status = statusAt(path);
              return status ? std::optional<std::size_t>(status->size()) : std::nullopt;
          }}});
    if (stoppedByInputs(inputs, dialogs_, QStringLiteral("EGPWS"))) {
        return;
    }
    const AerodromeDisplay& shown = hooks_.display();
    const StatusRecord* record = status ? status->find(shown.header.icao) : nullptr;
    const EgpwsCheck check = checkEgpws(shown.header.icao, record ? record->highestLevel() : std::nullopt,
                                        shown.runways, *known, true);

    // The runways take their mark as surface, in the data labels and on the chart.
    AerodromeDisplay marked = shown;
    for (std::size_t i = 0; i < check.marks.size(); ++i) {
        marked.runways[i].surface = check.marks[i];
        marked.runways[i].runwayData = markedRunwayData(marked.runways[i].runwayData, check.marks[i]);
        if (i < marked.runwayLabels.size()) {
            marked.runwayLabels[i].sdText = markedRunwayData(marked.runwayLabels[i].sdText, check.marks[i]);
        }
        QLabel* sd = controls_.SD(static_cast<int>(i));
        if (sd && !sd->text().trimmed().isEmpty()) {
            sd->setText(q(markedRunwayData(sd->text().toStdString(), check.marks[i])));
        }
    }
    hooks_.redrawChart(marked);

    if (check.report.empty()) {
        return;
    }
    controls_.RES(0)->setPlainText(QStringLiteral("Whoop whoop Pull Up !"));
    QPlainTextEdit* result = controls_.RES(1);
    // The report starts with a line end: the file it lacked, if any, is said on the line before.
    result->setPlainText(q(inputs.lackingLines()) +
                         q(check.report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QPalette palette = result->palette();
    palette.setColor(QPalette::Text, fromWindowsColor(0x80FF));
    result->setPalette(palette);
    controls_.Fraregrou(23)->show();
    controls_.Fraregrou(23)->raise();
    controls_.Frame24(1)->hide();
}

bool EgpwsPanel::Btn83_Click() {
    QLabel* button = controls_.Btn(83);
    if (slot_->held()) {
        slot_->requestStop(); // the label reads "Stop" while the batch runs
        return false;
    }
    // What the batch reads, held to its end: a cycle switch or a new file while it lets events run
    // changes nothing of it, and the report is named for the cycle it started in.
    const JobSnapshot snapshot = hooks_.snapshot();
    const std::shared_ptr<const StatusFileIndex> status = snapshot.status;
    const RaasRunways* known = nullptr;
    const InputsCheck inputs = kEgpwsBatchInputs.check(
        snapshot.dataFolder, {snapshot.cycle, {}, {}},
        {{kEgpwsFile, [&](const std::filesystem::path& path) { return raasCount(known = raasAt(path)); }},
         {"StatusPPV<cycle>.txt", [&status](const std::filesystem::path&) {
              return status ? std::optional<std::size_t>(status->size()) : std::nullopt;
          }}});
    if (stoppedByInputs(inputs, dialogs_, QStringLiteral("EGPWS"))) {
        return true;
    }
    const std::optional<JobSlot::Hold> hold = slot_->take(kEgpwsBatch, dialogs_);
    if (!hold) {
        return true;
    }
    const RaasRunways raasCopy = *known;
    button->setText(QStringLiteral("Stop"));
    JobProgress sink(*hold);
    std::vector<std::string> codes;
    for (const std::string& entry : state_.lists.icaoCodes) {
        codes.push_back(entry.substr(0, entry.find(' ')));
    }
    const std::optional<std::string> report = egpwsBatchReport(
        codes, *snapshot.aerodromes, raasCopy,
        [status](const std::string& icao) -> std::optional<int> {
            const StatusRecord* record = status ? status->find(icao) : nullptr;
            return record ? record->highestLevel() : std::nullopt;
        },
        runner_, sink);
    button->setText(QStringLiteral("EGPWS"));
    if (!report) {
        return true; // stopped: nothing written, the previous report stays
    }
    const std::filesystem::path file = dataFilePath(snapshot.dataFolder, egpwsReportFileName(snapshot.cycle));
    std::string error;
    if (!writeFileAtomically(file, encodeWindows1252(*report), &error)) {
        if (!hold->quiet()) {
            dialogs_.information(
                QStringLiteral("EGPWS"),
                QStringLiteral("Le rapport %1 n'a pas pu être écrit : %2").arg(q(file.string()), q(error)));
        }
        return true;
    }
    if (!hold->quiet()) {
        openFile_(q(file.string()));
    }
    return true;
}

} // namespace orb
