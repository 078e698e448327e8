#include "aerodromeinfo/ui/EgpwsPanel.h"

#include "common/AtomicFile.h"
#include "common/DataFiles.h"
#include "common/VbText.h"
#include "common/Windows1252.h"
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

// What the check and the batch say of a list they cannot use, as of a missing one.
QString raasFileRefusal() {
    return QStringLiteral("Le fichier EGPWS.csv est absent ou illisible.");
}

} // namespace

EgpwsPanel::EgpwsPanel(ControlTree& controls, const SessionState& state, Dialogs& dialogs, Hooks hooks,
                       QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), hooks_(std::move(hooks)),
      openFile_(desktopFileOpener(state_)), slot_(new JobSlot(this)) {}

const RaasRunways* EgpwsPanel::raas() {
    const RaasRunways* known =
        raasFile_.get(resolveDataFile(state_.dataFolder, kEgpwsFile),
                      [](std::string_view bytes) { return RaasRunways::parse(decodeTextFile(bytes)); });
    // A list without an aerodrome would mark every runway missing: it is no list.
    return known && !known->empty() ? known : nullptr;
}

std::optional<int> EgpwsPanel::levelOf(const std::string& icao) {
    const StatusFileIndex* index =
        statusFile_
            .shareRead(resolveDataFile(state_.dataFolder, statusFileName(state_.currentCycle)),
                       &StatusFileIndex::read)
            .get();
    const StatusRecord* record = index ? index->find(icao) : nullptr;
    return record ? record->highestLevel() : std::nullopt;
}

void EgpwsPanel::checkShownAerodrome() {
    const RaasRunways* known = raas();
    if (!known) {
        dialogs_.information(QStringLiteral("EGPWS"), raasFileRefusal());
        return;
    }
    const AerodromeDisplay& shown = hooks_.display();
    const EgpwsCheck check =
        checkEgpws(shown.header.icao, levelOf(shown.header.icao), shown.runways, *known, true);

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
    result->setPlainText(q(check.report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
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
    const RaasRunways* known = raas();
    if (!known) {
        dialogs_.information(QStringLiteral("EGPWS"), raasFileRefusal());
        return true;
    }
    const std::optional<JobSlot::Hold> hold = slot_->take(kEgpwsBatch, dialogs_);
    if (!hold) {
        return true;
    }
    // What the batch reads, held to its end: a cycle switch or a new file while it lets events run
    // changes nothing of it, and the report is named for the cycle it started in.
    const RaasRunways raasCopy = *known;
    const JobSnapshot snapshot = hooks_.snapshot();
    const std::shared_ptr<const StatusFileIndex> status = snapshot.status;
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
