/*
 * Gathers what the window shows into a briefing page and its pictures, has writeBriefingFiles()
 * write them, then passes the result on: files to createdFiles, problems to one dialog, the page
 * to the web panel. The section flags in the shared options link the two public methods:
 * Label10_Click() sets them together, and exportShown() reads them to build the page.
 */
#include "reports/ui/BriefingExport.h"

#include "common/ui/ControlTree.h"
#include "common/ui/LabelClicks.h"
#include "platform/Dialogs.h"
#include "reports/ui/BriefingFiles.h"

#include <QCheckBox>
#include <QLabel>

namespace orb {

BriefingExport::BriefingExport(ControlTree& controls, SessionState& state, Dialogs& dialogs, Hooks hooks,
                               QObject* parent)
    : QObject(parent), controls_(controls), state_(state), dialogs_(dialogs), hooks_(std::move(hooks)) {
    for (int index : {5, 9}) {
        // The index is captured by value because the handler runs long after the loop has ended.
        connectLabelClicks(controls_.element(QStringLiteral("Label10"), index), this,
                           {.press = [this, index] { Label10_Click(index); }});
    }
}

void BriefingExport::Label10_Click(int index) {
    if (index != 5 && index != 9) {
        return;
    }
    for (int i = 0; i < static_cast<int>(kBriefingSectionCount); ++i) {
        if (QCheckBox* box = controls_.Export(i)) {
            box->setChecked(index == 5); // the preferences panel keeps the option in step
        }
        // Set even when the box is missing, since the export reads these flags and not the boxes.
        // Box i and flag i stand for the same section.
        state_.options.briefingSections[static_cast<std::size_t>(i)] = index == 5 ? 1 : 0;
    }
}

std::filesystem::path BriefingExport::exportShown() {
    const QString title = QStringLiteral("Orbelins");
    const AerodromeDisplay& display = hooks_.display();
    const BriefingPage page = briefingPageOf(display, state_.options.briefingSections, hooks_.minimaOf);
    BriefingPictures pictures;
    // A picture is asked for only when the page refers to it; the status panel is likewise
    // refreshed only when the chart overlay needs it.
    if (page.hasMsaPicture()) {
        pictures.msa = hooks_.msaPicture();
    }
    if (page.hasChartPicture()) {
        pictures.chart = hooks_.chartPicture();
        pictures.overlay = overlayInputs(hooks_.refreshStatus(), display.header.cycle,
                                         state_.options.companyNetworkMode != 0);
    }
    const BriefingFilesResult result = writeBriefingFiles(state_.dataFolder, "EXP", page, pictures);
    // Recorded even if the page itself failed, as pictures may already have been written.
    for (const std::filesystem::path& file : result.written) {
        state_.createdFiles.insert(file);
    }
    if (!result.problems.isEmpty()) {
        dialogs_.informationListing(title, {}, result.problems);
    }
    if (!result.page.empty() && hooks_.showPage) {
        hooks_.showPage(result.page);
    }
    return result.page;
}

} // namespace orb
